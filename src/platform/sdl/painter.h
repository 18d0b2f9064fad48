#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/assets.h"
#include "platform/display_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_loader.h"
#include "platform/sdl/texture_cache.h"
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
  /// A frame drawn off screen: the renderer's target, to be shown across `area` of the window, a
  /// whole multiple of its size.
  struct OffScreen {
    SDL_Texture* drawn;
    SDL_Rect area;
  };

  Painter(SDL_Renderer& renderer, const Assets& assets, Log& log);

  /// Into the renderer's own output, for it to present.
  void Draw(const Frame& frame);
  /// For a window of `output` pixels, however large.
  OffScreen DrawOffScreen(const Frame& frame, SDL_Point output);
  /// For when the graphics device has lost the textures.
  void ForgetTextures();
  /// Draws with another renderer from now on.
  void UseRenderer(SDL_Renderer& renderer);
  /// Whether drawing the last frame again would now try a picture that it lacks.
  bool RetryDue() const { return textures_.RetryDue(); }
  /// Readies a little more of the pictures that the frame's taps may bring on, as far as the
  /// textures' budget leaves room beside the last frame drawn: a first visit then costs what a
  /// repeat one does. Call it once a frame, whether the frame is drawn or not.
  void ReadAhead(const Frame& frame);
  /// Whether ReadAhead has more to do.
  bool ReadingAhead() const { return !reading_ahead_.empty() || !decoded_.empty(); }

  FontMetrics& font_metrics() { return fonts_; }

 private:
  /// In pixels across and down.
  SDL_Point LargestTexture() const;
  /// The least whole factor by which a window of `output` pixels must be shrunk for its frame to
  /// fit in one of the renderer's textures.
  int ShrinkFactor(SDL_Point output) const;
  /// For a window of `output` pixels, whose frame fits in one of the renderer's textures.
  OffScreen DrawOffScreenAt(const Frame& frame, SDL_Point output);
  /// Every picture of the frame has a texture after this, and those on standby are on the way.
  void PreparePictures(const Frame& frame);
  std::string PictureKey(const DrawItem& item, const DrawnPicture& picture, float scale) const;
  PictureLoader::Job ReadJob(const DrawItem& item, const DrawnPicture& picture, float scale) const;
  void Keep(const std::string& key, LoadedPicture loaded);
  /// Takes what the loader has finished: what was read ahead waits to be made a texture.
  void TakeFinished();
  /// Chooses the pictures' scale for the letterbox, and readies them. Returns the size that the
  /// frame is put together at: less than the letterbox's where it is then stretched.
  SDL_Point Prepare(const Frame& frame, const Letterbox& letterbox);
  /// Draws every item into the renderer's target, across `viewport` of it.
  void Compose(const Frame& frame, SDL_Texture* target, const SDL_Rect& viewport);
  /// A texture of `size` to draw into, kept in `texture` for the next frame.
  SDL_Texture* DrawingTarget(Texture& texture, SDL_Point size);
  /// Across `area` of the window, whose renderer output is `output` pixels.
  void Stretch(SDL_Texture& composed, const SDL_Rect& area, SDL_Point output);
  /// Lets go of textures not needed again soon.
  void EndFrame(SDL_Point composed);

  void Draw(const DrawItem& item, const DrawnPicture& picture);
  void Draw(const DrawItem& item, const PlateStyle& style);
  void Draw(const DrawItem& item, const DrawnText& text);
  SDL_Point Pixels(Vec2 size) const { return Pixels(size, scale_); }
  static SDL_Point Pixels(Vec2 size, float scale);
  SDL_FRect Target(const Placement& placement, SDL_Point size) const;
  void Copy(const TextureCache::Entry& source, SDL_Point size, const Placement& placement,
            Color tint);

  SDL_Renderer* renderer_;
  Assets assets_;
  Log& log_;
  Fonts fonts_;
  TextureCache textures_;
  PictureLoader loader_;
  /// Where a video is put together at 1080 lines, and where a frame is drawn off screen.
  Texture video_target_;
  Texture screen_target_;
  float window_scale_ = 1;
  float scale_ = 1;         ///< Of the frame being drawn: less than the window's for a video.
  std::size_t budget_ = 0;  ///< Of the textures, in bytes, for the last frame drawn.
  /// Read ahead: being decoded, and decoded but not yet made textures.
  std::unordered_set<std::string> reading_ahead_;
  std::unordered_map<std::string, LoadedPicture> decoded_;
};

}  // namespace velmora::sdl
