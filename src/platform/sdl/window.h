#pragma once

#include <string>
#include <vector>

#include "platform/sdl/painter.h"
#include "platform/sdl/window_stretch.h"

namespace velmora::sdl {

/// The game's resizable window. Throws std::runtime_error if there is no display to open it on.
///
/// Its pixels have one owner. Where OpenGL draws in software on X11, the renderer draws each frame
/// off screen, on a hidden window of its own, and the frame reaches the window through the window's
/// own surface (WindowSurface). Elsewhere, or where that surface cannot be had, the renderer draws
/// into the window and presents there, and the window's surface is never asked for.
class Window {
 public:
  Window(const std::string& title, std::string_view icon, const Assets& assets, Log& log);

  /// Draws the stage, unless the window shows just that already, with nothing to try again; and
  /// readies a little of what a tap may bring on.
  void Show(const Stage& stage);
  /// Whether Show has more to ready, and so is worth calling again soon.
  bool ReadingAhead() const { return painter_.ReadingAhead(); }
  /// The window has lost what it showed.
  void Invalidate() { valid_ = false; }
  void ForgetTextures() { painter_.ForgetTextures(); }
  /// The faces that the window draws text in, to measure it by.
  FontMetrics& font_metrics() { return painter_.font_metrics(); }

  /// True once the Wayland compositor has gone away. Xlib tells of a lost X server itself.
  bool DisplayLost() const;

  /// The X ids of the window and of the renderer's hidden one, where SDL is on X11.
  std::vector<unsigned long> XWindows() const;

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

  using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

  /// Where the renderer draws, and how its frames reach the window.
  struct Route {
    WindowHandle hidden;  ///< Null where the renderer draws into the window itself.
    RendererHandle renderer;
    std::unique_ptr<WindowSurface> surface;
  };

  static Route OpenRoute(SDL_Window& window, Log& log);
  static Route IntoWindow(SDL_Window& window);
  /// Leaves the window's surface for good, after it could not be had.
  void DrawIntoWindow();

  VideoSystem video_;
  WindowHandle window_;
  Log& log_;
  Route route_;
  Painter painter_;
  DisplayList shown_;
  bool valid_ = false;
};

}  // namespace velmora::sdl
