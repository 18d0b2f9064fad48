#include "scene/videos/shots.h"

#include <fmt/core.h>

#include <algorithm>

#include "scene/style.h"
#include "scene/videos/effects.h"

namespace velmora::video {
namespace {

constexpr float kCutInSeconds = 0.8F;
constexpr float kFallSeconds = 0.62F;

Color Darkened(Color color) {
  const auto mix = [](int channel, int ink) {
    return static_cast<std::uint8_t>((channel + ink) / 2);
  };
  return {mix(color.r, style::kInk.r), mix(color.g, style::kInk.g), mix(color.b, style::kInk.b)};
}

/// `reach` is 1 for the lead, and less for those behind, who have less room at their backs.
void Topple(Actor& actor, Fall fall, float reach) {
  switch (fall) {
    case Fall::kKnockedBack:
      // Reeling back leans the head further than it moves the feet.
      actor.Move({.forward = -50 * reach, .lean = -12, .stretch = 1.06F}, 0.2F)
          .Move({.forward = -40 * reach, .lean = 8, .stretch = 0.93F}, 0.35F, Ease::kInOut, 0.25F);
      break;
    case Fall::kFlattened:
      // Driven down rather than squashed flat, which would spread the figure across the face of
      // whoever stands behind and bring its own face down to their hands.
      actor.Move({.stretch = 0.9F, .sink = 30}, 0.1F)
          .Move({.stretch = 0.95F}, 0.3F, Ease::kOvershoot, 0.32F);
      break;
    case Fall::kSpun:
      for (float turn = 0; turn < 4; ++turn) {
        actor.Move({.forward = -15 * turn * reach,
                    .lean = -6,
                    .stretch = 1.1F,
                    .turned = Alternating(turn) > 0},
                   0.14F, Ease::kLinear, 0.14F * turn);
      }
      break;
    case Fall::kBlownAway:
      // Clean out of the picture, not left at its edge.
      actor.Move({.forward = -900, .lean = -40}, 0.35F, Ease::kLinear);
      actor.Move(kBelowScreen, 0, Ease::kOut, 0.5F);
      break;
  }
}

void Land(Side& side, const Attack& attack, Fall fall) {
  Take& take = side.take;
  const Vec2 target = side.target();
  for (Actor& victim : side.enemy().team) victim.Show(&Faces::beaten).Move(kCowering, 0.04F);
  Smack(side, attack.color, {target + Vec2{30, -40}, 580, 0, Depth::kBehind});
  Smack(side, attack.color, {target + Vec2{-10, 30}, 200});
  // The blow lights up the one it strikes, and not the whole picture.
  side.Spawn(kGlow.In(kWhite), {target + Vec2{60, -60}, 400, 0, Depth::kBehind})
      .Scale(0.6F)
      .Over(0.22F)
      .Scale(1)
      .Vanish(0.1F);
  side.Frame(target - Vec2{0, 100}, 1.15F, 0.05F, Ease::kOut);
  take.Wait(kHitStop);

  // The lead is thrown back against the others, who give way almost as far, so that no one
  // falls onto the face of the one behind.
  for (float reach = 1; Actor & victim : side.enemy().team) {
    Topple(victim, fall, reach);
    reach *= 0.9F;
  }
  // What the blow sends flying goes on the way it was going, away from whoever struck it, and
  // rather down past the body than up over the face.
  Ripple(side, attack.color, {target + Vec2{90, 0}, 460, 0.08F});
  Scatter(side, attack.debris, 12, {target + Vec2{40, 0}, 76}, 140, 20);
  take.Shake(1, 0.5F);
  take.FrameAll(0.45F);
  take.Wait(kFallSeconds);
}

}  // namespace

void MakeSigns(Take& take) {
  constexpr std::size_t kBeatsWithoutSigns = 3;
  constexpr float kInterval = 0.14F;
  // The row stays between the two sides and above their heads.
  constexpr float kSpacing = 122;
  constexpr float kTile = 116;
  constexpr float kRow = 100;
  Actor& lead = take.hero.lead();
  const std::vector<SignMade>& signs = take.signs_made;
  const bool all_right = std::ranges::all_of(signs, &SignMade::right);
  const float middle = (static_cast<float>(signs.size()) - 1) / 2;

  // Without signs to show, the hands still go through the motions, for the same time.
  const std::size_t beats = signs.empty() ? kBeatsWithoutSigns : signs.size();
  for (std::size_t i = 0; i < beats; ++i) {
    const auto place = static_cast<float>(i);
    if (i < signs.size()) {
      const auto& [picture, right] = signs[i];
      const Vec2 at{kSpacing * (place - middle), kRow};
      Motion sign = take.hero.Spawn({fmt::format("fight/sign_{}", picture), {kTile, kTile}}, {at});
      sign.Scale(0)
          .Over(kInterval, Ease::kOvershoot)
          .Scale(1)
          .Wait(static_cast<float>(signs.size() - i - 1) * kInterval + 0.08F);
      if (all_right) {
        sign.Over(0.14F, Ease::kIn).Move(lead.hand()).Scale(0.2F).Vanish(0);
      } else if (right) {
        sign.Over(0.3F).Shade(0.5F).Vanish(0.2F);
      } else {
        // A wrong sign breaks the row: it tips over and falls away behind it, towards the middle
        // and clear of every face.
        sign.Over(0.2F, Ease::kOvershoot).Turn(35).Shade(0.5F);
        sign.Over(0.4F, Ease::kIn).Move({at.x * 0.6F, kRow + 120}).Scale(0.3F).Turn(160).Vanish(0);
      }
    }
    lead.Move({.lean = 3 * Alternating(place), .stretch = 1 - 0.04F * Alternating(place)},
              kInterval);
    take.Wait(kInterval);
  }
  take.Wait(0.22F);
}

void Fizzle(Take& take, const Attack& attack) {
  Side& hero = take.hero;
  const Vec2 hand = hero.lead().hand() + Vec2{90, 0};
  const Vec2 end = hand + Vec2{130, 110};
  hero.lead().Move(kThrust, 0.15F);
  hero.Frame(hand, 1.2F, 0.4F);
  hero.Spawn(attack.prop, {hand, attack.prop.thin() ? 340.F : 230.F})
      .Scale(0.1F)
      .Over(0.2F, Ease::kOvershoot)
      .Scale(1)
      .Wait(0.1F)
      .Over(0.35F)
      .Arc(end, hand.y - 50)
      .Scale(0.5F)
      .Turn(50)
      .Vanish(0);
  take.Wait(0.62F);
  Poof(hero, kSoot, {end, 170});
  // Back to the whole picture, as the hero shrinks back from it.
  take.FrameAll(0.3F);
  Cower(hero);
  take.Wait(0.42F);
}

void CutIn(Side& side, const Prop& prop, Color color) {
  constexpr Depth kDepth = Depth::kCloseUp;
  constexpr Vec2 kPropCentre{300, 360};
  constexpr float kSize = 1.6F;
  Take& take = side.take;

  take.CutAway(kCutInSeconds);
  side.SpawnPlate(Darkened(color), {0, 360}, kScreenSize, kDepth).Wait(kCutInSeconds).Vanish(0);
  Radiate(side, color, {kPropCentre, 1000, 0, kDepth}, kCutInSeconds);
  side.Spawn(kGlow, {kPropCentre, 620, 0, kDepth}).Fade(0.8F).Wait(kCutInSeconds).Vanish(0);
  SpeedLines(side, kCutInSeconds, kDepth);

  // The team stands shoulder to shoulder, all eyes on one line.
  const float spread = side.team.size() > 1 ? 1 : 0;
  float mark = -290 - spread * 170;
  for (auto actor = side.team.crbegin(); actor != side.team.crend(); ++actor) {
    Actor face = side.AddExtra(actor->character(), mark, spread > 0 ? 1 : kSize, kDepth);
    const float sink = std::max(0.F, 320 - face.face().y);
    face.Show(&Faces::fierce)
        .Move({.forward = -500, .lean = 8, .sink = sink}, 0)
        .Move({.sink = sink}, 0.2F)
        .Move({.forward = 30, .sink = sink}, 0.5F, Ease::kLinear, 0.3F)
        .Hide(kCutInSeconds);
    mark += 255;
  }
  // Smaller beside a team, whose faces take more of the screen.
  const float extent = prop.thin() ? std::min(620.F, 2.5F * prop.extent()) : 460 - 60 * spread;
  const float slant = prop.thin() ? 30 : 0;
  // Beside a team, as far over as keeps it whole on the screen as it swells.
  const float across = std::min(kPropCentre.x + 110 * spread, kScreenCentre.x - 0.55F * extent);
  const Cue floating{{across, kPropCentre.y}, extent, 0.1F, kDepth};
  const Cue standing{{kPropCentre.x, kFloor + 20}, prop.extent() * 1.05F, 0.1F, kDepth, {0, 0.5F}};
  side.Spawn(prop, prop.is_cut ? standing : floating)
      .Scale(0.2F)
      .Turn(-8)
      .Over(0.25F, Ease::kOvershoot)
      .Scale(1)
      .Turn(slant)
      .Over(kCutInSeconds - 0.35F, Ease::kLinear)
      .Scale(1.08F)
      .Turn(slant + 4)
      .Vanish(0);
  for (const float y : {0.F, kScreenSize.y}) {
    side.SpawnPlate(style::kInk, {0, y}, {kScreenSize.x, 150}, kDepth)
        .Scale(1, 2.5F)
        .Over(0.15F)
        .Scale(1)
        .Wait(kCutInSeconds - 0.15F)
        .Vanish(0);
  }

  // Meanwhile, unseen, the scene is set for the attack.
  take.Light(0.6F, kCutInSeconds);
  take.FrameAll(kCutInSeconds);
  for (Side* each : {&side, &side.enemy()}) {
    for (Actor& actor : each->team) actor.Move(kUpright, kCutInSeconds);
  }
  take.Wait(kCutInSeconds);
}

void Strike(Side& side, const Attack& attack) {
  CutIn(side, attack.prop, attack.color);
  Land(side, attack, attack.move(side, attack));
}

}  // namespace velmora::video
