/*
 * Small value types for points, sizes and colours, which can be computed at compile time.
 */
#pragma once

#include <cstdint>

namespace velmora {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies axis by axis, as for a size and a scale: {100, 50} * {2, -1} is {200, -50}.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// What the camera sees, in design units. The origin is the top left corner; y grows downwards.
inline constexpr Vec2 kScreenSize{1280, 720};
inline constexpr Vec2 kScreenCentre = kScreenSize * 0.5F;

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

// Each cast keeps the lowest eight bits, so 0xFF8000 gives 255, 128 and 0, and bits above the 24th
// are lost.
constexpr Color Rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(hex >> 16U), static_cast<std::uint8_t>(hex >> 8U),
          static_cast<std::uint8_t>(hex), alpha};
}

}  // namespace velmora
