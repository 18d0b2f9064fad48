#include "scene/videos/actor.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "scene/widgets.h"

namespace velmora::video {
namespace {

/// Figures are drawn from only three sizes of picture, so that doubles cost little memory.
float DetailFor(float size) {
  if (size > 1) return 1.5F;
  return size < 1 ? 0.75F : 1;
}

}  // namespace

std::string PictureOf(const Character& character, Mood mood) {
  return fmt::format("cast/{}.{}", character.look, character.faces.*mood);
}

Actor::Actor(Reel& reel, Node& layer, const Character& character, float mark, float size,
             Color tint)
    : reel_(reel),
      node_(layer.Add({mark, kFloor})),
      character_(character),
      mark_(mark),
      size_(size),
      tint_(tint) {}

Actor& Actor::Show(Mood mood, float delay) {
  const std::string file = PictureOf(character_, mood);
  Image*& picture = pictures_[file];
  if (picture == nullptr) {
    const float detail = DetailFor(size_);
    picture = &AddPicture(node_, file, {0, -style::kFigureSize.y * size_ / 2},
                          style::kFigureSize * detail);
    picture->picture.tint = tint_;
    picture->pose = {.scale_x = size_ / detail, .scale_y = size_ / detail, .opacity = 0};
  }
  Hide(delay);
  shown_ = picture;
  reel_.Animate(*shown_, delay).Fade(1);
  return *this;
}

Actor& Actor::Hide(float delay) {
  if (shown_ != nullptr) reel_.Animate(*shown_, delay).Fade(0);
  shown_ = nullptr;
  return *this;
}

Actor& Actor::Become(const Character& character) {
  character_ = character;
  return *this;
}

Actor& Actor::Move(const Stance& stance, float seconds, Ease ease, float delay) {
  const float width = 1 / std::sqrt(stance.stretch);
  // Leaning lifts one corner of the cut edge; sinking by as much keeps it out of sight.
  const float lift = style::kFigureSize.x / 2 * size_ * width *
                     std::abs(std::sin(stance.lean * std::numbers::pi_v<float> / 180));
  const float facing = stance.turned ? -1 : 1;
  Motion move = Animate(delay).Over(seconds, ease).X(stance.forward);
  // A flat figure that turned by narrowing would pass through a sliver on its way: it turns round
  // at once, halfway through the move.
  const bool turns = stance.turned != stance_.turned && seconds > 0;
  if (turns) {
    Animate(delay).Wait(seconds / 2).Scale(facing * width, stance.stretch);
  } else {
    move.Scale(facing * width, stance.stretch);
  }
  move.Eased(ease == Ease::kOvershoot ? Ease::kOut : ease).Turn(stance.lean).Y(stance.sink + lift);
  stance_ = stance;
  return *this;
}

float Actor::place() const {
  constexpr float kMiddle = 0.5F;
  return mark_ + stance_.forward +
         std::sin(stance_.lean * std::numbers::pi_v<float> / 180) * style::kFigureSize.y * size_ *
             kMiddle;
}

bool Actor::on_stage() const {
  // Out in the wings, or below the screen.
  constexpr float kOffStage = 400;
  return shown_ != nullptr && std::abs(stance_.forward) < kOffStage && stance_.sink < kOffStage;
}

Vec2 Actor::face() const {
  return Vec2{mark_, kFloor} + Vec2{25, character_.eye_line - style::kFigureSize.y} * size_;
}

}  // namespace velmora::video
