#include "platform/sdl/window_stretch.h"

#include <SDL_opengl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>

namespace velmora::sdl {
namespace {

/// Enough to keep up with the memory; more only wait for it.
constexpr int kMostThreads = 4;
/// The top byte of every pixel written: opaque where the window has alpha, ignored where not.
constexpr std::uint32_t kOpaque = 0xFF000000;

template <typename Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

using PixelStore = void(APIENTRY*)(GLenum, GLint);
using ReadPixels = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

bool DrawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  // The pixels are read back as only desktop OpenGL reads them.
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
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

/// Pixels whose fourth byte is either alpha or ignored, as the window's are on X11 at depth 24.
bool IsFourByte(std::uint32_t format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

bool HasFourBytePixels(const SDL_Surface& surface) { return IsFourByte(surface.format->format); }

/// From SDL 2.28 on, SDL_CreateRenderer refuses a window that has a surface. Before it there is no
/// way to let go of one, and none is needed: the surface is then only memory, until the window
/// goes.
void ReleaseWindowSurface(SDL_Window& window) {
#if SDL_VERSION_ATLEAST(2, 28, 0)
  SDL_DestroyWindowSurface(&window);
#else
  // Built with an older SDL, the game may yet run with a newer one.
  using Release = int (*)(SDL_Window*);
  const auto release = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "SDL_DestroyWindowSurface"));
  if (release != nullptr) release(&window);
#endif
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::byte*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

void Blacken(SDL_Surface& surface, int y, int x, int count) {
  if (count > 0) std::fill_n(Row(surface, y) + x, count, kOpaque);
}

/// Rows `first` to `end` of `composed`, and the window's bars at either side of them.
void RepeatRows(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window,
                int first, int end) {
  const int width = composed.w * factor;
  for (int y = first; y < end; ++y) {
    const std::uint32_t* source = Row(const_cast<SDL_Surface&>(composed), y);
    const int top = at.y + y * factor;
    std::uint32_t* target = Row(window, top) + at.x;
    if (factor == 1) {
      for (int x = 0; x < composed.w; ++x) target[x] = source[x] | kOpaque;
    } else if (factor == 2) {
      // The common case, 1080 lines on a 4K screen, in a form that the compiler can widen.
      for (int x = 0; x < composed.w; ++x) target[2 * x] = target[2 * x + 1] = source[x] | kOpaque;
    } else {
      for (int x = 0; x < composed.w; ++x) {
        std::fill_n(target + x * factor, factor, source[x] | kOpaque);
      }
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

/// Rows `first` to `end` of `area`, drawn in place, and the window's bars at either side of them.
void OpaqueRows(SDL_Surface& window, const SDL_Rect& area, int first, int end) {
  const bool has_alpha = window.format->Amask != 0;
  for (int y = area.y + first; y < area.y + end; ++y) {
    if (has_alpha) {
      std::uint32_t* row = Row(window, y) + area.x;
      for (int x = 0; x < area.w; ++x) row[x] |= kOpaque;
    }
    Blacken(window, y, 0, area.x);
    Blacken(window, y, area.x + area.w, window.w - area.x - area.w);
  }
}

void BlackenAboveAndBelow(SDL_Surface& window, int top, int bottom) {
  for (int y = 0; y < top; ++y) Blacken(window, y, 0, window.w);
  for (int y = bottom; y < window.h; ++y) Blacken(window, y, 0, window.w);
}

/// Rows 0 to `count`, shared out among `helpers` where there are any.
void DoRows(RowHelpers* helpers, int count, const std::function<void(int first, int end)>& rows) {
  if (helpers != nullptr) {
    helpers->Share(count, rows);
  } else {
    rows(0, count);
  }
}

}  // namespace

RowHelpers::RowHelpers(int threads) {
  for (int band = 1; band < threads; ++band) {
    try {
      helpers_.emplace_back([this, band] { Help(band); });
    } catch (const std::system_error&) {
      // The frames come out the same with fewer hands, only a little later.
      break;
    }
  }
}

RowHelpers::~RowHelpers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  helpers_.clear();
}

void RowHelpers::Share(int count, const std::function<void(int first, int end)>& rows) {
  const int bands = std::clamp(count, 1, threads());
  if (bands > 1) {
    const std::scoped_lock lock(mutex_);
    rows_ = &rows;
    count_ = count;
    bands_ = bands;
    busy_ = bands - 1;
    ++round_;
  }
  if (bands > 1) started_.notify_all();
  rows(0, count / bands);
  if (bands > 1) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    rows_ = nullptr;
  }
}

void RowHelpers::Help(int band) {
  unsigned long long done = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    started_.wait(lock, [&] { return stopping_ || round_ != done; });
    if (stopping_) return;
    done = round_;
    if (band >= bands_) continue;
    const auto* rows = rows_;
    const int first = count_ * band / bands_;
    const int end = count_ * (band + 1) / bands_;
    lock.unlock();
    (*rows)(first, end);
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

void RepeatPixels(const SDL_Surface& composed, int factor, SDL_Point at, SDL_Surface& window,
                  RowHelpers* helpers) {
  BlackenAboveAndBelow(window, at.y, at.y + composed.h * factor);
  DoRows(helpers, composed.h,
         [&](int first, int end) { RepeatRows(composed, factor, at, window, first, end); });
}

void MakeOpaque(SDL_Surface& window, const SDL_Rect& area, RowHelpers* helpers) {
  BlackenAboveAndBelow(window, area.y, area.y + area.h);
  DoRows(helpers, area.h, [&](int first, int end) { OpaqueRows(window, area, first, end); });
}

bool WindowSurface::Suits(SDL_Renderer& renderer) {
  return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && DrawsInSoftware(renderer) &&
         GlFunction<PixelStore>("glPixelStorei") != nullptr &&
         GlFunction<ReadPixels>("glReadPixels") != nullptr;
}

std::unique_ptr<WindowSurface> WindowSurface::Open(SDL_Window& window, SDL_Renderer& renderer) {
  // Asked before the surface is taken: a surface is not let go of on every SDL.
  const std::uint32_t format = SDL_GetWindowPixelFormat(&window);
  if (!IsFourByte(format)) {
    SDL_SetError("its pixels are %s, not of four bytes", SDL_GetPixelFormatName(format));
    return nullptr;
  }
  // Else SDL would give the window's pixels a renderer of their own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Surface* surface = SDL_GetWindowSurface(&window);
  if (surface == nullptr || !HasFourBytePixels(*surface)) {
    if (surface != nullptr) SDL_SetError("its surface is not of four-byte pixels");
    ReleaseWindowSurface(window);
    return nullptr;
  }
  return std::unique_ptr<WindowSurface>(new WindowSurface(window, renderer));
}

WindowSurface::WindowSurface(SDL_Window& window, SDL_Renderer& renderer)
    : window_(window),
      renderer_(renderer),
      helpers_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads)) {
}

WindowSurface::~WindowSurface() { ReleaseWindowSurface(window_); }

bool WindowSurface::Show(SDL_Surface& window, SDL_Texture& drawn, const SDL_Rect& area) {
  SDL_Point size{};
  if (!HasFourBytePixels(window) ||
      SDL_QueryTexture(&drawn, nullptr, nullptr, &size.x, &size.y) != 0 || size.x < 1 ||
      size.y < 1) {
    return false;
  }
  const int factor = area.w / size.x;
  if (factor < 1 || area.x < 0 || area.y < 0 || area.w != size.x * factor ||
      area.h != size.y * factor || area.x + area.w > window.w || area.y + area.h > window.h) {
    return false;
  }
  // SDL's own read takes five times as long, through a buffer and a conversion of every pixel.
  // What it queued is drawn first; the texture is bound as its target, with the rows as SDL has
  // them, top first.
  if (SDL_GetRenderTarget(&renderer_) != &drawn) SDL_SetRenderTarget(&renderer_, &drawn);
  SDL_RenderFlush(&renderer_);
  static const auto set_pack = GlFunction<PixelStore>("glPixelStorei");
  static const auto read = GlFunction<ReadPixels>("glReadPixels");
  set_pack(GL_PACK_ALIGNMENT, 4);
  if (factor == 1) {
    // Straight into its place among the window's own.
    set_pack(GL_PACK_ROW_LENGTH, window.pitch / 4);
    read(0, 0, size.x, size.y, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, Row(window, area.y) + area.x);
    MakeOpaque(window, area, &helpers_);
    return SDL_UpdateWindowSurface(&window_) == 0;
  }
  const std::size_t count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  if (composed_.size() < count) composed_.resize(count);
  Surface composed(SDL_CreateRGBSurfaceWithFormatFrom(composed_.data(), size.x, size.y, 32,
                                                      size.x * 4, window.format->format));
  if (!composed) return false;
  set_pack(GL_PACK_ROW_LENGTH, size.x);
  read(0, 0, size.x, size.y, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, composed_.data());
  RepeatPixels(*composed, factor, {area.x, area.y}, window, &helpers_);
  return SDL_UpdateWindowSurface(&window_) == 0;
}

}  // namespace velmora::sdl
