#include <vector>

#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {
namespace {

constexpr float kRunUp = 0.2F;

/// A colour so pale that what it tints keeps its own colours.
Color Tinge(Color color) {
  const auto pale = [](std::uint8_t channel) {
    return static_cast<std::uint8_t>(255 - (255 - channel) / 4);
  };
  return {pale(color.r), pale(color.g), pale(color.b)};
}

/// The actor runs at the enemy, and arrives after `kRunUp`.
void RunAt(Side& side, Actor& actor) {
  actor.Move({.forward = side.target().x - 380 - actor.mark(), .lean = 16}, kRunUp, Ease::kIn);
}

void Jab(Side& side, Color color, float number, float delay) {
  Smack(side, color, {side.target() + Vec2{-40, 80 * Strewn(number)}, 240, delay});
  Flinch(side.enemy(), delay);
}

}  // namespace

/// Dark doubles pop up and throw themselves at the enemy; the lead comes last.
Fall Shadows(Side& side, const Attack& attack) {
  Actor& lead = side.lead();
  lead.Move(kCoiled, 0.3F);
  side.take.Light(1, 0.3F);
  std::vector<Actor> doubles;
  for (const float mark : {50.F, -150.F, -590.F}) {
    doubles.push_back(side.AddExtra(lead.character(), mark, 0.85F, Depth::kBehind, kShadow));
    doubles.back().Show(&Faces::fierce, 0.08F).Move({.stretch = 0.5F}, 0);
    doubles.back().Move(kUpright, 0.3F, Ease::kOvershoot, 0.08F);
    Poof(side, attack.color, {{mark, 560}, 300});
    side.take.Wait(0.2F);
  }
  Startle(side.enemy());
  side.take.Wait(0.3F);

  SpeedLines(side, 1);
  for (float i = 0; Actor & shadow : doubles) {
    RunAt(side, shadow);
    shadow.Hide(kRunUp + 0.06F);
    Poof(side, attack.color, {{side.target().x - 190, 540}, 260, kRunUp});
    Jab(side, attack.color, i++, kRunUp);
    side.take.Wait(0.24F);
  }
  RunAt(side, lead);
  side.take.Wait(kRunUp);
  return Fall::kKnockedBack;
}

/// A swarm settles into doubles on both sides of the enemy, who does not know where to look.
Fall Surround(Side& side, const Attack& attack) {
  Actor& lead = side.lead();
  Actor& victim = side.enemy().lead();
  constexpr float kLured = 170;
  const float centre = -victim.mark() - kLured;

  victim.Move({.forward = kLured}, 0.5F, Ease::kInOut);
  // Without stepping back into whoever stands behind.
  lead.Move({.lean = 5}, 0.2F).Move({.lean = -4, .stretch = 0.96F}, 0.4F, Ease::kInOut, 0.3F);
  std::vector<Actor> doubles;
  for (float i = 0; const float mark : {centre + 310, centre - 270}) {
    for (float moth = 0; moth < 6; ++moth, ++i) {
      side.Spawn(attack.prop, {lead.hand(), 130, 0.04F * moth})
          .Scale(0.3F)
          .Over(0.5F)
          .Arc({mark + 90 * Strewn(i), 600 + 90 * Strewn(i * 2)}, 150 + 80 * Strewn(i * 3))
          .Scale(1)
          .Turn(40 * Strewn(i))
          .Vanish();
    }
    // Made of the swarm, they keep a little of its colour.
    doubles.push_back(
        side.AddExtra(lead.character(), mark, lead.size(), Depth::kCast, Tinge(attack.color)));
    doubles.back().Show(&Faces::fierce, 0.5F).Move({.turned = mark > centre}, 0);
    doubles.back().Animate().Fade(0).Wait(0.5F).Over(0.3F).Fade(1);
  }
  side.take.Wait(0.8F);

  for (const bool turned : {true, false, true, false}) {
    victim.Move({.forward = kLured, .stretch = turned ? 1.05F : 0.97F, .turned = turned}, 0.08F);
    side.take.Wait(0.19F);
  }
  for (Actor& twin : doubles) {
    const float way = twin.mark() > centre ? -1 : 1;
    twin.Move({.forward = -50 * way, .lean = -8 * way, .turned = way < 0}, 0.2F)
        .Move({.forward = 110 * way, .lean = 16 * way, .turned = way < 0}, 0.12F, Ease::kIn, 0.2F)
        .Hide(0.34F);
    Scatter(side, attack.prop, 5, {{twin.mark(), 600}, 130, 0.34F}, 200);
  }
  side.take.Wait(0.32F);
  return Fall::kSpun;
}

/// A hail of punches at close range, then one from far back.
Fall Flurry(Side& side, const Attack& attack) {
  constexpr float kPunches = 6;
  constexpr float kInterval = 0.14F;
  Actor& lead = side.lead();
  const Vec2 target = side.target();
  const float close = target.x - 520 - lead.mark();

  WindUp(side, attack.color, 0.35F);
  lead.Move({.forward = close, .lean = 10}, 0.15F);
  side.Frame(target - Vec2{200, 0}, 1.25F, 0.2F);
  side.take.Wait(0.15F);
  SpeedLines(side, kPunches * kInterval + 0.1F);
  side.take.Shake(0.6F, kPunches * kInterval);
  for (float i = 0; i < kPunches; ++i) {
    const float y = target.y + 110 * Strewn(i);
    lead.Move({.forward = close + 18 * Alternating(i), .lean = 10 + 4 * Alternating(i)}, 0.1F);
    side.Spawn(attack.prop, {{target.x - 220, y}, 190})
        .Over(0.1F, Ease::kIn)
        .X(target.x - 90)
        .Vanish(0.16F);
    Jab(side, attack.color, i, 0.1F);
    side.take.Wait(kInterval);
  }
  lead.Move({.forward = close - 130, .lean = -14, .stretch = 0.88F}, 0.35F)
      .Move({.forward = close + 30, .lean = 10, .stretch = 1.1F}, 0.12F, Ease::kIn, 0.35F);
  side.take.FrameAll(0.35F);
  side.Spawn(attack.prop, {{target.x - 300, 600}, 420})
      .Turn(-25)
      .Scale(0.3F)
      .Over(0.35F)
      .Scale(0.8F)
      .X(target.x - 380)
      .Over(0.12F, Ease::kIn)
      .Move(target + Vec2{-60, 50})
      .Scale(1)
      .Wait(kHitStop)
      .Vanish();
  side.take.Wait(0.47F);
  return Fall::kBlownAway;
}

/// Each of the team strikes in turn from where they stand, low past the others' heads; then all
/// strike together.
Fall PileOn(Side& side, const Attack& attack) {
  constexpr float kTurn = 0.32F;
  constexpr float kFlight = 0.22F;
  const Vec2 target = side.target();
  const Vec2 joined{170, target.y + 120};

  WindUp(side, attack.color, 0.3F);
  side.take.FrameAll(0.25F);
  SpeedLines(side, 1.6F);
  // Those behind strike from in front of the lead's hand, past the heads in front of them.
  const float ahead = side.lead().hand().x + 40;
  for (float i = 0; Actor & actor : side.team) {
    const Prop& missile = actor.character().missile;
    actor.Move({.lean = 4, .stretch = 1.03F}, 0.12F).Move(kUpright, 0.25F, Ease::kInOut, 0.2F);
    side.Spawn(missile, {{ahead + 50 * i, actor.hand().y}, 120})
        .Scale(0.3F)
        .Over(kFlight, Ease::kIn)
        .Move(target)
        .Scale(1)
        .Vanish(0.05F);
    Jab(side, attack.color, i++, kFlight);
    Scatter(side, missile, 4, {target, 110, kFlight}, 150);
    side.take.Wait(kTurn);
  }
  side.take.Wait(0.2F);
  for (Actor& actor : side.team) {
    actor.Move({.forward = 60, .lean = 3}, 0.3F, Ease::kIn, 0.15F);
    // Low, under the chins of those in front.
    const Vec2 from = actor.hand() + Vec2{0, 80} * actor.size();
    side.Spawn(kGlow.In(attack.color), {from, 150}).Over(0.2F).Move(joined).Vanish();
  }
  side.Spawn(attack.prop, {joined, 380})
      .Scale(0.1F)
      .Over(0.25F, Ease::kOvershoot)
      .Scale(0.9F)
      .Over(0.2F, Ease::kIn)
      .X(target.x - 130)
      .Scale(1.1F)
      .Wait(kHitStop)
      .Vanish();
  side.take.Wait(0.45F);
  return Fall::kBlownAway;
}

}  // namespace velmora::video
