#include "platform/sdl/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/sdl/surfaces.h"

namespace velmora::sdl {
namespace {

/// The textures kept for later, in screenfuls: enough to go from a hub to its map and back.
constexpr std::size_t kCachedScreens = 3;

int Round(float value) { return static_cast<int>(std::lround(value)); }

Color Shaded(Color color, const Placement& placement) {
  const auto scaled = [](std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(
        Round(static_cast<float>(channel) * std::clamp(factor, 0.F, 1.F)));
  };
  return {scaled(color.r, placement.brightness), scaled(color.g, placement.brightness),
          scaled(color.b, placement.brightness), scaled(color.a, placement.opacity)};
}

}  // namespace

Letterbox::Letterbox(SDL_Point output)
    : scale(std::min(static_cast<float>(std::max(output.x, 1)) / kScreenSize.x,
                     static_cast<float>(std::max(output.y, 1)) / kScreenSize.y)),
      area{0, 0, Round(kScreenSize.x * scale), Round(kScreenSize.y * scale)} {
  area.x = (output.x - area.w) / 2;
  area.y = (output.y - area.h) / 2;
}

Vec2 Letterbox::ToDesignUnits(Vec2 pixel) const {
  return (pixel - Vec2{static_cast<float>(area.x), static_cast<float>(area.y)}) * (1 / scale);
}

Painter::Painter(SDL_Renderer& renderer, const Assets& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log), fonts_(assets), textures_(renderer) {}

void Painter::Draw(const DisplayList& list) {
  SDL_Point output{};
  SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
  const Letterbox letterbox(output);
  if (letterbox.scale != scale_) textures_.Clear();
  scale_ = letterbox.scale;

  SDL_RenderSetViewport(&renderer_, &letterbox.area);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawItem& item : list) {
    std::visit([&](const auto& content) { Draw(item, content); }, item.content);
  }
  textures_.EndFrame(kCachedScreens * 4 *
                     static_cast<std::size_t>(letterbox.area.w * letterbox.area.h));
}

void Painter::Draw(const DrawItem& item, const DrawnPicture& picture) {
  const SDL_Point size = Pixels(item.size);
  const auto load = [&]() -> Surface {
    try {
      // The coarser file loads in half the time and memory, but a close-up may outgrow it.
      if (scale_ <= 1) {
        Surface coarse = LoadPicture(assets_.PictureFile(picture.file, Assets::Detail::k720), size);
        if (coarse->w >= size.x) return coarse;
      }
      return LoadPicture(assets_.PictureFile(picture.file), size);
    } catch (const Error& error) {
      // One damaged picture is no reason to end a game with unsaved progress.
      log_.Error(error.what());
      return nullptr;
    }
  };
  const std::string key = fmt::format("picture {} {} {}", size.x, size.y, picture.file);
  Copy(textures_.Get(key, load), size, item.placement, picture.tint);
}

void Painter::Draw(const DrawItem& item, const PlateStyle& style) {
  const SDL_Point size = Pixels(item.size);
  if (style.radius == 0 && style.outline_width == 0 && item.placement.rotation == 0) {
    const Color color = Shaded(style.fill, item.placement);
    const SDL_FRect target = Target(item.placement, size);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(&renderer_, &target);
    return;
  }
  const std::string key = fmt::format(
      "plate {} {} {} {} {} {}", size.x, size.y, std::bit_cast<std::uint32_t>(style.fill),
      std::bit_cast<std::uint32_t>(style.outline), style.outline_width, style.radius);
  Copy(textures_.Get(key, [&] { return PaintPlate(style, size, scale_); }), size, item.placement,
       Color{});
}

void Painter::Draw(const DrawItem& item, const DrawnText& text) {
  const TextStyle& style = text.style;
  const TextLayout layout = LayOutText(text.text, style, item.size, fonts_);
  // Rounding up could make a line wider than its box.
  const int pixel_size = std::max(1, static_cast<int>(layout.size * scale_ + 0.01F));
  const bool centred = style.align == TextAlign::kCentre;

  float y = -(centred ? layout.height() : item.size.y) / 2 - layout.line_height() / 2;
  for (const std::string& line : layout.lines) {
    y += layout.line_height();
    if (line.empty()) continue;
    const auto& source = textures_.Get(
        fmt::format("text {} {} {}", pixel_size, static_cast<int>(style.weight), line),
        [&] { return fonts_.Render(line, style.weight, pixel_size); });
    const float x = centred ? 0 : (static_cast<float>(source.size.x) / scale_ - item.size.x) / 2;
    Placement placement = item.placement;
    placement.centre = placement.centre + Vec2{x, y} * placement.scale;
    // Lettering dims less than its plate: a disabled button's count-down is there to be read.
    placement.brightness = std::sqrt(std::max(0.F, placement.brightness));
    Copy(source, source.size, placement, style.color);
  }
}

SDL_Point Painter::Pixels(Vec2 size) const {
  return {std::max(1, Round(size.x * scale_)), std::max(1, Round(size.y * scale_))};
}

SDL_FRect Painter::Target(const Placement& placement, SDL_Point size) const {
  const float width = static_cast<float>(size.x) * std::abs(placement.scale.x);
  const float height = static_cast<float>(size.y) * std::abs(placement.scale.y);
  SDL_FRect target{placement.centre.x * scale_ - width / 2,
                   placement.centre.y * scale_ - height / 2, width, height};
  // What is drawn at its own size stays sharp only on whole pixels.
  if (std::abs(placement.scale.x) == 1 && std::abs(placement.scale.y) == 1) {
    target.x = std::round(target.x);
    target.y = std::round(target.y);
  }
  return target;
}

void Painter::Copy(const TextureCache::Entry& source, SDL_Point size, const Placement& placement,
                   Color tint) {
  SDL_Texture* texture = source.texture.get();
  if (texture == nullptr) return;

  const Color color = Shaded(tint, placement);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const bool hides_all = source.opaque && color.a == 255 && placement.rotation == 0;
  SDL_SetTextureBlendMode(texture, hides_all ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  const SDL_FRect target = Target(placement, size);
  const auto flip =
      static_cast<SDL_RendererFlip>((placement.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                    (placement.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyExF(&renderer_, texture, nullptr, &target, placement.rotation, nullptr, flip);
}

}  // namespace velmora::sdl
