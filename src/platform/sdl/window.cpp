#include "platform/sdl/window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/sdl/surfaces.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora::sdl {
namespace {

SDL_Window* OpenWindow(const std::string& title) {
  const auto open = [&title](Uint32 flags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
  };
  // Ready for OpenGL from the first where it can be: else SDL would destroy the window and make it
  // anew, under another id, as soon as an OpenGL renderer is made on it.
  SDL_Window* window = open(SDL_WINDOW_OPENGL);
  if (window == nullptr) window = open(0);
  return Checked(window, "cannot open a window");
}

/// Said once, when the window's own pixels are left for good.
void SayDrawingIntoWindow(Log& log) {
  log.Error(
      fmt::format("cannot show a frame in the window's own pixels ({}); the renderer draws "
                  "into the window from now on",
                  SDL_GetError()));
}

}  // namespace

Window::VideoSystem::VideoSystem() {
#ifdef __GLIBC__
  // Pictures come and go in blocks of a few hundred kilobytes. Left to itself, the allocator soon
  // keeps such blocks in the heap, which then only grows: a tour of every screen and video would
  // leave a third more memory taken than a fixed threshold does.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The renderer may have a hidden window of its own: closing the game's is what ends it.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot open a display");

  // With no display SDL falls back on a driver that shows nothing, and says nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    SDL_Quit();
    throw std::runtime_error(
        "cannot open a display: start the game from a desktop, where DISPLAY or WAYLAND_DISPLAY "
        "is set");
  }
}

Window::Window(const std::string& title, std::string_view icon, const Assets& assets, Log& log)
    : window_(OpenWindow(title)),
      log_(log),
      route_(OpenRoute(*window_, log)),
      painter_(*route_.renderer, assets, log) {
  SDL_SetWindowMinimumSize(window_.get(), 480, 270);
  SDL_SetWindowIcon(window_.get(), LoadPicture(assets.PictureFile(icon), {128, 128}).get());
  SDL_StopTextInput();
}

Window::Route Window::OpenRoute(SDL_Window& window, Log& log) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    Route route;
    route.hidden.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (route.hidden) route.renderer.reset(SDL_CreateRenderer(route.hidden.get(), -1, 0));
    if (route.renderer && WindowSurface::Suits(*route.renderer)) {
      route.surface = WindowSurface::Open(window, *route.renderer);
      if (route.surface) return route;
      SayDrawingIntoWindow(log);
    }
  }
  return IntoWindow(window);
}

Window::Route Window::IntoWindow(SDL_Window& window) {
  Route route;
  route.renderer.reset(Checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC),
                               "cannot draw into the window"));
  return route;
}

void Window::DrawIntoWindow() {
  SayDrawingIntoWindow(log_);
  // Each goes before what it was made with; the window's surface goes before a renderer is made on
  // the window.
  painter_.ForgetTextures();
  route_.surface.reset();
  route_.renderer.reset();
  route_.hidden.reset();
  route_ = IntoWindow(*window_);
  painter_.UseRenderer(*route_.renderer);
}

void Window::Show(const Stage& stage) {
  Frame frame = ListFrame(stage);
  if (valid_ && frame.shown == shown_ && !painter_.RetryDue()) {
    painter_.ReadAhead(frame);
    return;
  }
  bool shown = false;
  if (route_.surface) {
    // Drawn for the pixels that the window has, whatever size it was last told of.
    if (SDL_Surface* pixels = route_.surface->Pixels()) {
      const Painter::OffScreen drawn = painter_.DrawOffScreen(frame, {pixels->w, pixels->h});
      shown = route_.surface->Show(*pixels, *drawn.drawn, drawn.area);
    }
    if (!shown) DrawIntoWindow();
  }
  if (!shown) {
    painter_.Draw(frame);
    SDL_RenderPresent(route_.renderer.get());
  }
  painter_.ReadAhead(frame);
  shown_ = std::move(frame.shown);
  valid_ = true;
}

bool Window::DisplayLost() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_.get(), &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_WAYLAND) {
    return false;
  }
  // The library that SDL loaded, which the game does not link to.
  void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  using GetError = int (*)(wl_display*);
  const auto get_error = reinterpret_cast<GetError>(dlsym(library, "wl_display_get_error"));
  const bool lost = get_error != nullptr && get_error(info.info.wl.display) != 0;
  dlclose(library);
  return lost;
}

std::vector<unsigned long> Window::XWindows() const {
  std::vector<unsigned long> ids;
  for (SDL_Window* window : {window_.get(), route_.hidden.get()}) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11) {
      ids.push_back(info.info.x11.window);
    }
  }
  return ids;
}

void Window::Resize(SDL_Point size) {
  SDL_SetWindowSize(window_.get(), size.x, size.y);
  valid_ = false;
}

Vec2 Window::ToDesignUnits(int x, int y) const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Letterbox(size).ToDesignUnits({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace velmora::sdl
