#pragma once

#include <filesystem>

#include "platform/node.h"
#include "platform/sdl/handles.h"

namespace velmora::sdl {

/// Loads a picture and, if it is larger than `size` pixels, shrinks it smoothly to that.
Surface LoadPicture(const std::filesystem::path& file, SDL_Point size);

/// Paints a plate of `size` pixels with smooth edges, at `scale` pixels to a design unit.
Surface PaintPlate(const PlateStyle& style, SDL_Point size, float scale);

/// Whether no pixel lets anything through.
bool IsOpaque(const SDL_Surface& surface);

}  // namespace velmora::sdl
