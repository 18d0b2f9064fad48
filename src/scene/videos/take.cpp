#include "scene/videos/take.h"

#include <algorithm>
#include <cmath>

#include "scene/style.h"
#include "scene/widgets.h"

namespace velmora::video {
namespace {

constexpr float kShakeReach = 16;
constexpr float kShakeStepSeconds = 0.05F;
/// The backdrop overlaps the screen by more than a shake moves it.
constexpr float kBleed = 1.05F;
constexpr float kFadeInSeconds = 0.25F;

/// The centre of the screen in either side's coordinates.
constexpr Vec2 kMiddle{0, kScreenCentre.y};

struct Formation {
  float front;
  float spacing;
  float size;
};

/// For teams of one, two and three. The last of a team stands far enough in that, slumped in
/// defeat or knocked back, its head stays in the picture.
constexpr std::array<Formation, 3> kFormations{
    {{-385, 0, 1}, {-250, 230, 0.88F}, {-120, 185, 0.78F}}};

}  // namespace

void Side::Field(std::span<const Character> characters) {
  const auto [front, spacing, size] = kFormations.at(characters.size() - 1);
  // Each is drawn over the one in front, whose back then hides a shoulder and not a face, as
  // on the dialogue screens; they stand far enough apart that no hand lies on the one in front.
  for (std::size_t i = 0; i < characters.size(); ++i) {
    team.push_back(AddExtra(characters[i], front - spacing * static_cast<float>(i), size));
  }
}

Actor Side::AddExtra(const Character& character, float mark, float size, Depth depth, Color tint) {
  return {take.reel_, layer(depth), character, mark, size, tint};
}

Motion Side::Spawn(const Prop& prop, const Cue& cue) {
  // A picture shrunk to less than half flickers, and a size for every use would fill the memory.
  Vec2 size = prop.size;
  float scale = cue.extent > 0 ? cue.extent / prop.extent() : 1;
  for (; scale < 0.45F; scale *= 2) size = size * 0.5F;

  Node& holder = layer(cue.depth).Add();
  holder.pose = {.x = cue.at.x, .y = cue.at.y, .opacity = 0};
  Image& image = AddPicture(holder, std::string(prop.file), cue.pivot * size * -scale, size);
  image.picture.tint = prop.tint;
  image.pose = {.scale_x = scale, .scale_y = scale};
  return take.reel_.Animate(holder, cue.delay).Fade(1);
}

Motion Side::SpawnPlate(Color color, Vec2 centre, Vec2 size, Depth depth) {
  Plate& plate = AddShape(layer(depth), {}, size, {.fill = color});
  plate.pose = {.x = centre.x, .y = centre.y, .opacity = 0};
  return take.reel_.Animate(plate).Fade(1);
}

void Side::Frame(Vec2 focus, float zoom, float seconds, Ease ease) {
  // The camera closes in no further than keeps everyone who stands in the shot inside it: their
  // heads, and all but the edge of their shoulders.
  constexpr float kShoulders = 0.36F;
  constexpr float kHeadroom = 0.92F;
  float left = kScreenCentre.x;
  float right = -left;
  float top = kScreenSize.y;
  for (Side* side : {&take.hero, &take.rival}) {
    for (const Actor& actor : side->team) {
      if (!actor.on_stage()) continue;
      const float x = actor.place() * side->facing_;
      const float half = style::kFigureSize.x * actor.size() * kShoulders;
      left = std::min(left, x - half);
      right = std::max(right, x + half);
      top = std::min(top, kFloor - style::kFigureSize.y * actor.size() * kHeadroom);
    }
  }
  if (right > left) zoom = std::min(zoom, kScreenSize.x / (right - left));
  zoom = std::max(zoom, 1.F);
  const Vec2 slack = kScreenCentre * (1 - 1 / zoom);
  const Vec2 seen = kScreenCentre * (1 / zoom);
  // Within the backdrop first, then around those in the shot.
  const auto within = [](float value, float low, float high, float limit) {
    return std::clamp(std::clamp(value, low, std::max(low, high)), -limit, limit);
  };
  const Vec2 offset{within(focus.x * facing_, right - seen.x, left + seen.x, slack.x),
                    within(focus.y - kMiddle.y, -slack.y, top - kMiddle.y + seen.y, slack.y)};
  take.reel_.Animate(take.lens_).Over(seconds, ease).Scale(zoom);
  take.reel_.Animate(take.world_).Over(seconds, ease).Move(offset * -1);
}

Side& Side::enemy() { return this == &take.hero ? take.rival : take.hero; }

Vec2 Side::target() {
  const Actor& victim = enemy().lead();
  return victim.face() * Vec2{-1, 1} + Vec2{-30, 170 * victim.size()};
}

Take::Take(Node& canvas, std::string backdrop)
    : shaker_(canvas.Add(kScreenCentre)),
      lens_(shaker_.Add()),
      world_(lens_.Add(kMiddle * -1)),
      backdrop_(AddPicture(world_, std::move(backdrop), kMiddle, kScreenSize)) {
  backdrop_.pose = {.scale_x = kBleed, .scale_y = kBleed};

  Node& close_up = canvas.Add(kScreenCentre - kMiddle);
  for (std::size_t depth = 0; depth < hero.layers_.size(); ++depth) {
    Node& parent = static_cast<Depth>(depth) == Depth::kCloseUp ? close_up : world_;
    for (Side* side : {&rival, &hero}) {
      side->layers_[depth] = &parent.Add();
      side->layers_[depth]->name = side == &hero ? kHeroSide : kRivalSide;
      side->layers_[depth]->pose.scale_x = side->facing_;
    }
  }

  flash_ = &AddVeil(canvas, style::kPaper);
  flash_->pose.opacity = 0;
  reel_.Animate(shaker_).Shade(0).Over(kFadeInSeconds).Shade(1);
}

Clip Take::Finish() { return std::move(reel_.clip.LastFor(reel_.now)); }

void Take::Shake(float strength, float seconds) {
  Motion shake = reel_.Animate(shaker_);
  const int steps = static_cast<int>(seconds / kShakeStepSeconds);
  for (int step = 1; step <= steps; ++step) {
    const auto turn = static_cast<float>(step);
    const float reach = kShakeReach * strength * (1 - turn / static_cast<float>(steps));
    shake.Over(kShakeStepSeconds, Ease::kInOut)
        .Move(Vec2{std::cos(turn * 2.6F), std::sin(turn * 2.2F)} * reach);
  }
}

void Take::Flash() { reel_.Animate(*flash_).Fade(0.6F).Over(0.22F).Fade(0); }

void Take::Light(float brightness, float seconds) {
  reel_.Animate(backdrop_).Over(seconds).Shade(brightness);
}

void Take::CutAway(float seconds) { reel_.Animate(shaker_).Fade(0).Wait(seconds).Fade(1); }

}  // namespace velmora::video
