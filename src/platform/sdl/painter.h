#pragma once

#include "platform/assets.h"
#include "platform/display_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_loader.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/window_stretch.h"
#include "platform/services.h"

namespace velmora::sdl {

/// The largest area of the screen's shape that fits in the middle of an output.
struct Letterbox {
  explicit Letterbox(SDL_Point output);

  Vec2 ToDesignUnits(Vec2 pixel) const;

  float scale;  ///< Pixels to a design unit.
  SDL_Rect area;
};

/// Draws frames. Text, plates and pictures are made for the very pixels they cover, so they are
/// sharp at any size; but a video, whose pictures hold no more than 1080 lines, is put together at
/// no more than that and then stretched, at a fraction of the cost.
class Painter {
 public:
  /// With `stretch`, a video is stretched into the window by it where it can.
  Painter(SDL_Renderer& renderer, const Assets& assets, Log& log, WindowStretch* stretch = nullptr);

  /// Returns false where the frame is in the window already, with nothing for the renderer to
  /// present.
  bool Draw(const Frame& frame);
  /// For when the graphics device has lost the textures.
  void ForgetTextures();

  FontMetrics& font_metrics() { return fonts_; }

 private:
  /// Every picture of the frame has a texture after this, and those on standby are on the way.
  void PreparePictures(const Frame& frame);
  std::string PictureKey(const DrawItem& item, const DrawnPicture& picture) const;
  PictureLoader::Job ReadJob(const DrawItem& item, const DrawnPicture& picture) const;
  void Keep(const std::string& key, LoadedPicture loaded);
  /// Where a video is put together, at `size`.
  SDL_Texture* VideoTarget(SDL_Point size);
  /// Across `area` of the window, whose renderer output is `output` pixels.
  void Stretch(SDL_Texture& composed, const SDL_Rect& area, SDL_Point output);

  void Draw(const DrawItem& item, const DrawnPicture& picture);
  void Draw(const DrawItem& item, const PlateStyle& style);
  void Draw(const DrawItem& item, const DrawnText& text);
  SDL_Point Pixels(Vec2 size) const;
  SDL_FRect Target(const Placement& placement, SDL_Point size) const;
  void Copy(const TextureCache::Entry& source, SDL_Point size, const Placement& placement,
            Color tint);

  SDL_Renderer& renderer_;
  WindowStretch* stretch_;
  Assets assets_;
  Log& log_;
  Fonts fonts_;
  TextureCache textures_;
  PictureLoader loader_;
  Texture video_target_;
  float window_scale_ = 1;
  float scale_ = 1;  ///< Of the frame being drawn: less than the window's for a video.
};

}  // namespace velmora::sdl
