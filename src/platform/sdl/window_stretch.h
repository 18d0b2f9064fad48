#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/handles.h"

namespace velmora::sdl {

/// A few threads, started once, that share out the rows of each frame with the thread that asks.
/// Where a thread cannot be started, there are fewer of them, down to none: the rows are then
/// done by the thread that asks alone.
class RowHelpers {
 public:
  /// `threads` counts the thread that asks.
  explicit RowHelpers(int threads);
  RowHelpers(const RowHelpers&) = delete;
  RowHelpers& operator=(const RowHelpers&) = delete;
  ~RowHelpers();

  /// Calls `rows(first, end)` for bands that together cover rows 0 to `count`, and returns when
  /// every band is done.
  void Share(int count, const std::function<void(int first, int end)>& rows);

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }

 private:
  void Help(int band);

  std::vector<std::jthread> helpers_;
  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  const std::function<void(int, int)>* rows_ = nullptr;
  int count_ = 0;
  int bands_ = 1;
  /// Counts the frames shared out, so that each helper does each frame's band once.
  unsigned long long round_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
};

/// Repeats each pixel of `composed` `factor` times across and down into `window`, with its top
/// left at `at`, and makes the rest of `window` opaque black. Both hold pixels of four bytes, in
/// one order, with alpha (where there is any) in the top byte; every pixel written is opaque.
/// `composed`, magnified, must fit in `window` from `at`.
void RepeatPixels(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window,
                  RowHelpers* helpers = nullptr);

/// Makes every pixel of `area` of `window` opaque, and the rest opaque black.
void MakeOpaque(SDL_Surface& window, const SDL_Rect& area, RowHelpers* helpers = nullptr);

/// The window's only way in where OpenGL draws in software, on X11: the renderer draws each frame
/// off screen, on a hidden window of its own, and its pixels are read back and written into the
/// shown window's surface. A video put together at 1080 lines is magnified on the way by a whole
/// factor, which costs a fraction of what a stretch through the renderer does there.
class WindowSurface {
 public:
  /// Whether frames are better shown this way with `renderer`: on X11, where it draws in software
  /// and can be read back.
  static bool Suits(SDL_Renderer& renderer);
  /// Takes the window's surface for a renderer that suits. Null, with SDL's error set, where the
  /// window's pixels are not of four bytes or cannot be had: the renderer then draws into the
  /// window itself.
  static std::unique_ptr<WindowSurface> Open(SDL_Window& window, SDL_Renderer& renderer);
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;
  /// Lets go of the window's surface, so that a renderer may be made on the window.
  ~WindowSurface();

  /// The window's pixels, at the window's size, or null if they cannot be had.
  SDL_Surface* Pixels() { return SDL_GetWindowSurface(&window_); }
  /// Puts what the renderer drew into `drawn` across `area` of `window`, the pixels above, where
  /// `area` is a whole multiple of its size, with black bars around it, and shows them. False if
  /// that cannot be done.
  bool Show(SDL_Surface& window, SDL_Texture& drawn, const SDL_Rect& area);

 private:
  WindowSurface(SDL_Window& window, SDL_Renderer& renderer);

  SDL_Window& window_;
  SDL_Renderer& renderer_;
  RowHelpers helpers_;
  /// What the renderer drew, where it is to be magnified.
  std::vector<std::uint32_t> composed_;
};

}  // namespace velmora::sdl
