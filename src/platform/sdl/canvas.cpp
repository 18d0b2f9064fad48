/*
 * Composes a stage's frame with a software renderer that draws into a surface in memory, then
 * writes that surface out as a PNG.
 */
#include "platform/sdl/canvas.h"

#include <SDL_image.h>

namespace velmora::sdl {

Canvas::Canvas(const Assets& assets, Log& log, SDL_Point size)
    : surface_(MakeSurface(size.x, size.y)),
      renderer_(Checked(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a renderer")),
      painter_(*renderer_, assets, log) {}

void Canvas::SavePng(const Stage& stage, const std::filesystem::path& file) {
  painter_.Draw(ListFrame(stage));
  // SDL may still hold draw calls in a queue; presenting carries them out before the surface is
  // read.
  SDL_RenderPresent(renderer_.get());
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) throw Error("cannot write " + file.string());
}

}  // namespace velmora::sdl
