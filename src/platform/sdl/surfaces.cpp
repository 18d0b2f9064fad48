/*
 * Decodes pictures into surfaces, paints plates, and tells whether a surface is opaque. Pictures
 * become RGBA32 before they are shrunk step by step, while a plate's pixels are computed from
 * their distance to its edge. The painting and the opacity test share one view of a row, which
 * takes four bytes a pixel for granted.
 */
#include "platform/sdl/surfaces.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace velmora::sdl {
namespace {

std::span<Color> Row(const SDL_Surface& surface, int y) {
  // The pitch is in bytes and may exceed four times the width, so the step is made in bytes.
  auto* start = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {reinterpret_cast<Color*>(start), static_cast<std::size_t>(surface.w)};
}

/// How much of a pixel lies inside an edge that is `depth` pixels beyond its centre.
float Coverage(float depth) { return std::clamp(depth + 0.5F, 0.0F, 1.0F); }

// Mixes the two colours by their shares of the pixel's alpha. With both opaque, an outline 2 wide
// and a depth of 2, each covers half: the share is 0.5 and the alpha 255.
Color PlatePixel(const PlateStyle& style, float depth, float outline_width) {
  const float inside = Coverage(depth - outline_width);
  const float fill = inside * static_cast<float>(style.fill.a);
  const float outline = (Coverage(depth) - inside) * static_cast<float>(style.outline.a);
  const float alpha = fill + outline;
  const float share = alpha > 0 ? outline / alpha : 0;
  const auto mix = [share](float from, float to) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
  };
  return {mix(style.fill.r, style.outline.r), mix(style.fill.g, style.outline.g),
          mix(style.fill.b, style.outline.b), static_cast<std::uint8_t>(std::lround(alpha))};
}

}  // namespace

Surface LoadPicture(const std::filesystem::path& file, SDL_Point size) {
  const std::string failure = "cannot load " + file.string();
  Surface picture(Checked(IMG_Load(file.c_str()), failure));
  if (picture->format->format != SDL_PIXELFORMAT_RGBA32) {
    picture.reset(
        Checked(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), failure));
  }
  // Linear filtering skips pixels when it shrinks to less than half, so get there by halves.
  while (picture->w > size.x && picture->h > size.y) {
    // Neither side goes below its target: 1000x600 for 300x200 passes through 500x300. The loop
    // ends once either side is there, so a picture of another shape may stay larger: 1000x300 ends
    // as 500x200.
    Surface smaller =
        MakeSurface(std::max(size.x, picture->w / 2), std::max(size.y, picture->h / 2));
    if (SDL_SoftStretchLinear(picture.get(), nullptr, smaller.get(), nullptr) != 0) {
      throw Error(failure);
    }
    picture = std::move(smaller);
  }
  return picture;
}

Surface PaintPlate(const PlateStyle& style, SDL_Point size, float scale) {
  // At most half the shorter side, or opposite corners would overlap: 16 on a 40x20 plate becomes
  // 10.
  const float radius =
      std::min(style.radius * scale, static_cast<float>(std::min(size.x, size.y)) / 2);
  const float outline_width = style.outline_width * scale;
  // Further than this from a side, a pixel looks the same however far from that side it is.
  const int corner = static_cast<int>(std::max(radius, outline_width)) + 2;

  Surface plate = MakeSurface(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const std::span<Color> row = Row(*plate, y);
    const float from_top = static_cast<float>(std::min(y, size.y - 1 - y)) + 0.5F;
    const auto pixel = [&](int x) {
      const float from_side = static_cast<float>(x) + 0.5F;
      const float depth = from_side < radius && from_top < radius
                              ? radius - std::hypot(radius - from_side, radius - from_top)
                              : std::min(from_side, from_top);
      return PlatePixel(style, depth, outline_width);
    };
    std::ranges::fill(row, pixel(corner));
    // Mirrored from both ends; rounding up reaches the middle column of an odd width.
    for (int x = 0; x < std::min(corner, (size.x + 1) / 2); ++x) {
      row.begin()[x] = row.rbegin()[x] = pixel(x);
    }
  }
  return plate;
}

bool IsOpaque(const SDL_Surface& surface) {
  // Row would misread the pixels of another format.
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) return false;
  for (int y = 0; y < surface.h; ++y) {
    if (std::ranges::any_of(Row(surface, y), [](Color c) { return c.a != 255; })) return false;
  }
  return true;
}

}  // namespace velmora::sdl
