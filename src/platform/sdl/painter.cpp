#include "platform/sdl/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/sdl/surfaces.h"

namespace velmora::sdl {
namespace {

/// The textures kept for later, in screenfuls: enough to go from a hub to its map and back.
constexpr std::size_t kCachedScreens = 3;
/// Pixels to a design unit where the pictures have all their detail: 1080 lines.
constexpr float kFinestPictureScale = 1.5F;
/// What reading ahead makes into textures in one frame, in bytes: a few figures, or else just one
/// picture, which may be a backdrop of 1080 lines, a few milliseconds of uploading.
constexpr std::size_t kAheadBytesPerFrame = std::size_t{2} << 20;
/// Pictures read ahead at a time, being decoded or waiting to be made textures: enough to keep the
/// loader's threads busy, few enough to take little memory.
constexpr std::size_t kMostReadAhead = 6;

int Round(float value) { return static_cast<int>(std::lround(value)); }

Color Shaded(Color color, const Placement& placement) {
  const auto scaled = [](std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(
        Round(static_cast<float>(channel) * std::clamp(factor, 0.F, 1.F)));
  };
  return {scaled(color.r, placement.brightness), scaled(color.g, placement.brightness),
          scaled(color.b, placement.brightness), scaled(color.a, placement.opacity)};
}

/// Whether each pixel of a texture of `size` covers a square of whole pixels at `target`, where
/// repeating it is as faithful as blending it with its neighbours, and costs less.
bool CoversWholePixels(SDL_Point size, const SDL_FRect& target) {
  const float factor = target.w / static_cast<float>(std::max(size.x, 1));
  const auto whole = [](float value) { return value == std::round(value); };
  return factor >= 1 && whole(factor) && target.h == factor * static_cast<float>(size.y) &&
         whole(target.x) && whole(target.y);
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
    : renderer_(&renderer), assets_(assets), log_(log), fonts_(assets), textures_(renderer) {}

void Painter::Draw(const Frame& frame) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Point output{};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (ShrinkFactor(output) > 1) {
    // Too large for a texture of the renderer's, drawn as off screen and then magnified into the
    // window, each pixel repeated.
    const OffScreen drawn = DrawOffScreen(frame, output);
    SDL_SetRenderTarget(renderer_, nullptr);
    Stretch(*drawn.drawn, drawn.area, output);
    return;
  }
  const Letterbox letterbox(output);
  const SDL_Point composed = Prepare(frame, letterbox);
  if (composed.x == letterbox.area.w) {
    Compose(frame, nullptr, letterbox.area);
  } else {
    SDL_Texture* target = DrawingTarget(video_target_, composed);
    Compose(frame, target, {0, 0, composed.x, composed.y});
    SDL_SetRenderTarget(renderer_, nullptr);
    Stretch(*target, letterbox.area, output);
  }
  EndFrame(composed);
}

Painter::OffScreen Painter::DrawOffScreen(const Frame& frame, SDL_Point output) {
  // Past the renderer's largest texture, the frame is drawn for a window a whole factor smaller,
  // and each of its pixels repeated by that factor, as a video's are.
  const int factor = ShrinkFactor(output);
  OffScreen drawn = DrawOffScreenAt(frame, {output.x / factor, output.y / factor});
  SDL_Rect& area = drawn.area;
  area.w *= factor;
  area.h *= factor;
  area.x = (output.x - area.w) / 2;
  area.y = (output.y - area.h) / 2;
  return drawn;
}

SDL_Point Painter::LargestTexture() const {
  constexpr int kUnlimited = std::numeric_limits<int>::max();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return {kUnlimited, kUnlimited};
  const auto limit = [](int most) { return most > 0 ? most : kUnlimited; };
  return {limit(info.max_texture_width), limit(info.max_texture_height)};
}

int Painter::ShrinkFactor(SDL_Point output) const {
  const SDL_Point most = LargestTexture();
  int factor = 1;
  for (SDL_Rect area = Letterbox(output).area; area.w > most.x || area.h > most.y;
       area = Letterbox({output.x / factor, output.y / factor}).area) {
    ++factor;
  }
  return factor;
}

Painter::OffScreen Painter::DrawOffScreenAt(const Frame& frame, SDL_Point output) {
  const Letterbox letterbox(output);
  const SDL_Point composed = Prepare(frame, letterbox);
  const SDL_Point area{letterbox.area.w, letterbox.area.h};
  SDL_Texture* screen = nullptr;
  if (composed.x == area.x) {
    screen = DrawingTarget(screen_target_, area);
    Compose(frame, screen, {0, 0, area.x, area.y});
  } else {
    SDL_Texture* video = DrawingTarget(video_target_, composed);
    Compose(frame, video, {0, 0, composed.x, composed.y});
    const int factor = area.x / composed.x;
    if (area.x == composed.x * factor && area.y == composed.y * factor) {
      EndFrame(composed);
      return {video, letterbox.area};
    }
    // Else the renderer stretches it, as it would into the window.
    screen = DrawingTarget(screen_target_, area);
    SDL_SetRenderTarget(renderer_, screen);
    Stretch(*video, {0, 0, area.x, area.y}, area);
  }
  EndFrame(composed);
  return {screen, letterbox.area};
}

void Painter::ForgetTextures() {
  textures_.Clear();
  video_target_.reset();
  screen_target_.reset();
}

void Painter::UseRenderer(SDL_Renderer& renderer) {
  ForgetTextures();
  renderer_ = &renderer;
  textures_.UseRenderer(renderer);
}

SDL_Point Painter::Prepare(const Frame& frame, const Letterbox& letterbox) {
  // The window has been resized: what was made for its old size won't be needed again soon.
  if (letterbox.scale != window_scale_) textures_.Clear();
  window_scale_ = letterbox.scale;
  const bool stretched = frame.video && letterbox.scale > kFinestPictureScale;
  scale_ = stretched ? kFinestPictureScale : letterbox.scale;
  PreparePictures(frame);
  return stretched ? SDL_Point{Round(kScreenSize.x * scale_), Round(kScreenSize.y * scale_)}
                   : SDL_Point{letterbox.area.w, letterbox.area.h};
}

void Painter::Compose(const Frame& frame, SDL_Texture* target, const SDL_Rect& viewport) {
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : frame.shown) {
    std::visit([&](const auto& content) { Draw(item, content); }, item.content);
  }
}

void Painter::EndFrame(SDL_Point composed) {
  // Sized by the pixels composed, not the window's: a video's pictures are made for 1080 lines even
  // in a larger window, and as many screenfuls of them keep it as smooth there as at 1080p.
  budget_ = kCachedScreens * 4 * static_cast<std::size_t>(composed.x * composed.y);
  textures_.EndFrame(budget_);
}

void Painter::PreparePictures(const Frame& frame) {
  std::vector<std::string> missing;
  for (const DrawItem& item : frame.shown) {
    const auto* picture = std::get_if<DrawnPicture>(&item.content);
    if (picture == nullptr) continue;
    std::string key = PictureKey(item, *picture, scale_);
    if (textures_.Find(key) != nullptr) continue;
    if (auto decoded = decoded_.extract(key)) {
      Keep(key, std::move(decoded.mapped()));
      continue;
    }
    // Now needed in this frame: if it was being read ahead, it is waited for below.
    reading_ahead_.erase(key);
    loader_.Hurry(key, ReadJob(item, *picture, scale_));
    missing.push_back(std::move(key));
  }
  for (const DrawItem& item : frame.standby) {
    const auto& picture = std::get<DrawnPicture>(item.content);
    const std::string key = PictureKey(item, picture, scale_);
    if (textures_.Find(key) == nullptr && !decoded_.contains(key)) {
      loader_.Prefetch(key, ReadJob(item, picture, scale_));
    }
  }
  // They are read side by side, and only the last to finish is waited for.
  for (const std::string& key : missing) {
    if (textures_.Find(key) == nullptr) Keep(key, loader_.Wait(key));
  }
  TakeFinished();
}

void Painter::TakeFinished() {
  for (auto& [key, loaded] : loader_.TakeFinished()) {
    if (reading_ahead_.erase(key) != 0) {
      decoded_.insert_or_assign(key, std::move(loaded));
    } else {
      Keep(key, std::move(loaded));
    }
  }
}

void Painter::ReadAhead(const Frame& frame) {
  // Nothing is known of the window before its first frame.
  if (budget_ == 0) return;
  TakeFinished();
  std::size_t room = budget_ - std::min(budget_, textures_.drawn_bytes());
  std::size_t made = 0;
  std::unordered_set<std::string> wanted;
  // Nearest first, as long as there is room; a picture of a video is made for at most 1080 lines.
  const auto ready = [&](const DrawItem& item, float scale) {
    const auto& picture = std::get<DrawnPicture>(item.content);
    std::string key = PictureKey(item, picture, scale);
    if (wanted.contains(key)) return true;
    if (const TextureCache::Entry* entry = textures_.Hold(key)) {
      room -= std::min(room, entry->bytes());
      wanted.insert(std::move(key));
      return true;
    }
    // No larger than the file's own detail.
    const SDL_Point most = Pixels(item.size, std::min(scale, kFinestPictureScale));
    const auto bytes = std::size_t{4} * static_cast<std::size_t>(most.x * most.y);
    if (bytes > room) return false;
    room -= bytes;
    wanted.insert(key);
    if (const auto decoded = decoded_.find(key); decoded != decoded_.end()) {
      if (made < kAheadBytesPerFrame) {
        made += bytes;
        Keep(key, std::move(decoded->second));
        decoded_.erase(decoded);
      }
    } else if (!reading_ahead_.contains(key) &&
               reading_ahead_.size() + decoded_.size() < kMostReadAhead) {
      loader_.Prefetch(key, ReadJob(item, picture, scale));
      reading_ahead_.insert(std::move(key));
    }
    return true;
  };
  const auto ready_all = [&](const std::vector<DisplayList>& lists, float scale) {
    for (const DisplayList& list : lists) {
      for (const DrawItem& item : list) {
        if (!ready(item, scale)) return false;
      }
    }
    return true;
  };
  if (ready_all(frame.screens_ahead, window_scale_)) {
    ready_all(frame.videos_ahead, std::min(window_scale_, kFinestPictureScale));
  }
  // What a tap can no longer bring on, or what there is no room for, is not kept waiting.
  std::erase_if(decoded_, [&](const auto& decoded) { return !wanted.contains(decoded.first); });
  textures_.Trim(budget_);
}

std::string Painter::PictureKey(const DrawItem& item, const DrawnPicture& picture,
                                float scale) const {
  const SDL_Point size = Pixels(item.size, scale);
  return fmt::format("picture {} {} {}", size.x, size.y, picture.file);
}

PictureLoader::Job Painter::ReadJob(const DrawItem& item, const DrawnPicture& picture,
                                    float scale) const {
  const Assets::Detail detail = scale <= 1 ? Assets::Detail::k720 : Assets::Detail::k1080;
  return [assets = assets_, file = picture.file, size = Pixels(item.size, scale), detail] {
    return ReadPicture(assets, file, size, detail);
  };
}

void Painter::Keep(const std::string& key, LoadedPicture loaded) {
  const bool read = static_cast<bool>(loaded.surface);
  const TextureCache::Entry& kept = textures_.Add(key, std::move(loaded.surface));
  // One damaged picture is no reason to end a game with unsaved progress. One that could not be
  // read is tried again now and then, and said only the first time.
  if (read || kept.failures == 1) {
    for (const std::string& error : loaded.errors) log_.Error(error);
  }
}

SDL_Texture* Painter::DrawingTarget(Texture& texture, SDL_Point size) {
  SDL_Point made{};
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &made.x, &made.y);
  if (!texture || made.x != size.x || made.y != size.y) {
    // The old one goes first: at 4K the two together would be another 33 MB for a moment.
    texture.reset();
    texture.reset(Checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                          "cannot make a texture"));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  }
  return texture.get();
}

void Painter::Stretch(SDL_Texture& composed, const SDL_Rect& area, SDL_Point output) {
  SDL_RenderSetViewport(renderer_, nullptr);
  // Where the stretch covers the whole window, clearing it first would fill every pixel twice.
  if (area.w < output.x || area.h < output.y) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_Point size{};
  SDL_QueryTexture(&composed, nullptr, nullptr, &size.x, &size.y);
  // At a whole multiple, repeating each pixel is as faithful as blending, at a part of the cost.
  const bool whole = area.w % size.x == 0 && area.h % size.y == 0;
  SDL_SetTextureScaleMode(&composed, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const SDL_Point most = LargestTexture();
  if (!whole || (area.w <= most.x && area.h <= most.y)) {
    SDL_RenderCopy(renderer_, &composed, nullptr, &area);
    return;
  }
  // The renderer's viewport is no larger than its largest texture, and what is drawn across more
  // is squeezed into it: the area is filled in tiles that fit, each of whole composed pixels.
  const int factor = area.w / size.x;
  const SDL_Point tile{std::max(1, most.x / factor), std::max(1, most.y / factor)};
  for (int y = 0; y < size.y; y += tile.y) {
    for (int x = 0; x < size.x; x += tile.x) {
      const SDL_Rect from{x, y, std::min(tile.x, size.x - x), std::min(tile.y, size.y - y)};
      const SDL_Rect to{area.x + x * factor, area.y + y * factor, from.w * factor, from.h * factor};
      SDL_RenderSetViewport(renderer_, &to);
      const SDL_Rect inside{0, 0, to.w, to.h};
      SDL_RenderCopy(renderer_, &composed, &from, &inside);
    }
  }
  SDL_RenderSetViewport(renderer_, nullptr);
}

void Painter::Draw(const DrawItem& item, const DrawnPicture& picture) {
  const SDL_Point size = Pixels(item.size);
  if (const TextureCache::Entry* entry = textures_.Find(PictureKey(item, picture, scale_))) {
    Copy(*entry, size, item.placement, picture.tint);
  }
}

void Painter::Draw(const DrawItem& item, const PlateStyle& style) {
  const SDL_Point size = Pixels(item.size);
  if (style.radius == 0 && style.outline_width == 0 && item.placement.rotation == 0) {
    const Color color = Shaded(style.fill, item.placement);
    const SDL_FRect target = Target(item.placement, size);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
    return;
  }
  const std::string key =
      fmt::format("plate {} {} {} {} {} {} {}", size.x, size.y, scale_,
                  std::bit_cast<std::uint32_t>(style.fill),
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

SDL_Point Painter::Pixels(Vec2 size, float scale) {
  return {std::max(1, Round(size.x * scale)), std::max(1, Round(size.y * scale))};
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
  SDL_SetTextureScaleMode(texture, placement.rotation == 0 && CoversWholePixels(source.size, target)
                                       ? SDL_ScaleModeNearest
                                       : SDL_ScaleModeLinear);
  const auto flip =
      static_cast<SDL_RendererFlip>((placement.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                    (placement.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, placement.rotation, nullptr, flip);
}

}  // namespace velmora::sdl
