#pragma once

#include <filesystem>

#include "platform/sdl/painter.h"

namespace velmora::sdl {

/// Draws the stage as the window would, into memory. Needs no display.
class Canvas {
 public:
  Canvas(const Assets& assets, Log& log, SDL_Point size = {1280, 720});

  void SavePng(const Stage& stage, const std::filesystem::path& file);

  FontMetrics& font_metrics() { return painter_.font_metrics(); }

 private:
  Surface surface_;
  RendererHandle renderer_;
  Painter painter_;
};

}  // namespace velmora::sdl
