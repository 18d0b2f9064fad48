#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace velmora::sdl {

template <auto Release>
struct Deleter {
  void operator()(auto* handle) const { Release(handle); }
};

template <typename T, auto Release>
using Handle = std::unique_ptr<T, Deleter<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Something that SDL could not do, with SDL's reason.
struct Error : std::runtime_error {
  explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Passes a new handle through, or throws if there is none.
template <typename T>
T* Checked(T* handle, const std::string& failure) {
  if (handle == nullptr) throw Error(failure);
  return handle;
}

/// Transparent, with the bytes of a pixel in the order red, green, blue, alpha.
inline Surface MakeSurface(int width, int height) {
  return Surface(
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
              "cannot make a surface"));
}

}  // namespace velmora::sdl
