#pragma once

#include "platform/sdl/handles.h"

namespace velmora::sdl {

/// Repeats each pixel of `composed` `factor` times across and down into `window`, with its top
/// left at `at`, and makes the rest of `window` black. Both hold pixels of four bytes, in one
/// order; `composed`, magnified, must fit in `window` from `at`.
void RepeatPixels(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window);

/// Where OpenGL is drawn in software, one stretch of a video across a 4K window costs more than
/// putting the whole video together, while repeating its pixels by hand costs a fraction of a
/// core. So there the stretch skips the renderer: what it composed is read back, magnified by a
/// whole factor into the window's own pixels and shown as they are.
///
/// Only on X11, whose windows take such pixels beside OpenGL's. Elsewhere, or on a graphics card,
/// it declines, and the renderer stretches as before.
class WindowStretch {
 public:
  WindowStretch(SDL_Window& window, SDL_Renderer& renderer);

  /// Shows the renderer's target across `area` of the window, where that is a whole multiple of
  /// its size, or returns false and does nothing.
  bool Show(const SDL_Rect& area);
  /// Lets go of what it holds between videos.
  void Release() { composed_.reset(); }

 private:
  SDL_Window& window_;
  SDL_Renderer& renderer_;
  bool usable_;
  Surface composed_;
};

}  // namespace velmora::sdl
