#pragma once

#include <string>

#include "platform/sdl/painter.h"

namespace velmora::sdl {

/// The game's resizable window. Throws std::runtime_error if there is no display to open it on.
class Window {
 public:
  Window(const std::string& title, std::string_view icon, const Assets& assets, Log& log);

  /// Draws the stage, unless the window shows just that already.
  void Show(const Stage& stage);
  /// The window has lost what it showed.
  void Invalidate() { valid_ = false; }
  void ForgetTextures() { painter_.ForgetTextures(); }

  /// True once the Wayland compositor has gone away. Xlib tells of a lost X server itself.
  bool DisplayLost() const;

  /// As the player would, by dragging its edge.
  void Resize(SDL_Point size);

  /// From the coordinates of a pointer event.
  Vec2 ToDesignUnits(int x, int y) const;

 private:
  struct VideoSystem {
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
  };

  VideoSystem video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  WindowStretch stretch_;
  Painter painter_;
  DisplayList shown_;
  bool valid_ = false;
};

}  // namespace velmora::sdl
