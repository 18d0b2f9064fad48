#include "platform/sdl/window_stretch.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora::sdl {
namespace {

/// Enough to keep up with the memory; more only wait for it.
constexpr int kMostThreads = 4;

template <typename Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool DrawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  // The pixels are read back as only desktop OpenGL reads them.
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
    return false;
  }
  // The renderer's context is the current one.
  const auto get_string = GlFunction<const GLubyte*(APIENTRY*)(GLenum)>("glGetString");
  if (get_string == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(GL_RENDERER));
  if (name == nullptr) return false;
  const std::string_view renderer_name(name);
  return renderer_name.starts_with("llvmpipe") || renderer_name.starts_with("softpipe") ||
         renderer_name.starts_with("Software Rasterizer");
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::byte*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

void Blacken(SDL_Surface& surface, int y, int x, int count) {
  if (count > 0) std::memset(Row(surface, y) + x, 0, static_cast<std::size_t>(count) * 4);
}

/// Rows `first` to `end` of `composed`, and the window's bars at either side of them.
void RepeatRows(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window,
                int first, int end) {
  const int width = composed.w * factor;
  for (int y = first; y < end; ++y) {
    const std::uint32_t* source = Row(const_cast<SDL_Surface&>(composed), y);
    const int top = at.y + y * factor;
    std::uint32_t* target = Row(window, top) + at.x;
    if (factor == 2) {
      // The common case, 1080 lines on a 4K screen, in a form that the compiler can widen.
      for (int x = 0; x < composed.w; ++x) target[2 * x] = target[2 * x + 1] = source[x];
    } else {
      for (int x = 0; x < composed.w; ++x) std::fill_n(target + x * factor, factor, source[x]);
    }
    for (int copy = 0; copy < factor; ++copy) {
      if (copy > 0) {
        std::memcpy(Row(window, top + copy) + at.x, target, static_cast<std::size_t>(width) * 4);
      }
      Blacken(window, top + copy, 0, at.x);
      Blacken(window, top + copy, at.x + width, window.w - at.x - width);
    }
  }
}

}  // namespace

void RepeatPixels(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window) {
  for (int y = 0; y < at.y; ++y) Blacken(window, y, 0, window.w);
  for (int y = at.y + composed.h * factor; y < window.h; ++y) Blacken(window, y, 0, window.w);

  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                 std::min(kMostThreads, std::max(composed.h, 1)));
  std::vector<std::jthread> helpers;
  for (int band = 1; band < threads; ++band) {
    helpers.emplace_back([&, band] {
      RepeatRows(composed, factor, at, window, composed.h * band / threads,
                 composed.h * (band + 1) / threads);
    });
  }
  RepeatRows(composed, factor, at, window, 0, composed.h / threads);
}

WindowStretch::WindowStretch(SDL_Window& window, SDL_Renderer& renderer)
    : window_(window),
      renderer_(renderer),
      usable_(std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && DrawsInSoftware(renderer)) {
  // Else SDL would give the window's pixels a renderer of their own, beside the game's.
  if (usable_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool WindowStretch::Show(const SDL_Rect& area) {
  if (!usable_) return false;
  SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
  SDL_Surface* window = SDL_GetWindowSurface(&window_);
  SDL_Point size{};
  if (target == nullptr || window == nullptr ||
      SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y) != 0) {
    usable_ = false;
    return false;
  }
  const int factor = area.w / size.x;
  // Read back below as the window takes them: blue, green, red and a byte that it ignores.
  const std::uint32_t format = window->format->format;
  if (factor < 1 || (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) ||
      area.x < 0 || area.y < 0 || area.w != size.x * factor || area.h != size.y * factor ||
      area.x + area.w > window->w || area.y + area.h > window->h) {
    return false;
  }
  if (!composed_ || composed_->w != size.x || composed_->h != size.y ||
      composed_->format->format != format) {
    composed_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format));
    if (!composed_) return false;
  }
  // SDL's own read takes five times as long, through a buffer and a conversion of every pixel. Its
  // target is bound, with the rows as SDL has them; what it queued is drawn first.
  SDL_RenderFlush(&renderer_);
  static const auto set_pack = GlFunction<void(APIENTRY*)(GLenum, GLint)>("glPixelStorei");
  static const auto read =
      GlFunction<void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>(
          "glReadPixels");
  if (set_pack == nullptr || read == nullptr) {
    usable_ = false;
    return false;
  }
  set_pack(GL_PACK_ALIGNMENT, 4);
  set_pack(GL_PACK_ROW_LENGTH, composed_->pitch / 4);
  read(0, 0, size.x, size.y, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, composed_->pixels);
  RepeatPixels(*composed_, factor, {area.x, area.y}, *window);
  return SDL_UpdateWindowSurface(&window_) == 0;
}

}  // namespace velmora::sdl
