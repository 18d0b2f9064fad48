#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {
namespace {

constexpr Vec2 kFoot{0, 0.5F};

/// The lead rears up and strikes the ground.
void Stamp(Side& side, Color color) {
  side.lead().Move({.lean = -6, .stretch = 1.15F}, 0.6F);
  Gather(side, side.lead().hand(), color, 0.6F);
  side.Frame(side.lead().hand(), 1.2F, 0.6F);
  side.take.Wait(0.6F);
  side.lead().Move({.forward = 30, .lean = 12, .stretch = 0.8F}, 0.1F, Ease::kIn);
  side.lead().Move({.lean = 5}, 0.4F, Ease::kOvershoot, 0.35F);
  side.take.FrameAll(0.25F);
  side.take.Wait(0.1F);
}

void Sprout(Side& side, const Prop& prop, float x, float height, float stays, Depth depth) {
  side.Spawn(prop, {.at = {x, kFloor}, .extent = height, .depth = depth, .pivot = kFoot})
      .Scale(0.6F, 0)
      .Over(0.16F, Ease::kOvershoot)
      .Scale(0.85F, 1)
      .Over(stays, Ease::kInOut)
      .Scale(0.95F, 0.92F)
      .Over(0.2F, Ease::kIn)
      .Scale(0.6F, 0)
      .Vanish(0);
}

}  // namespace

/// Ever taller things shoot from the ground, the last of them under the victim.
Fall Erupt(Side& side, const Attack& attack) {
  constexpr float kSteps = 4;
  constexpr float kStep = 0.2F;
  const float from = side.lead().hand().x + 30;
  const float to = side.target().x;

  Stamp(side, attack.color);
  side.take.Shake(0.7F, kSteps * kStep);
  for (float i = 0; i < kSteps; ++i) {
    const float x = from + (to - from) * i / kSteps;
    Sprout(side, attack.prop, x, 240 + 75 * i, (kSteps - i) * kStep + 0.1F, Depth::kFront);
    Scatter(side, attack.debris, 3, {{x, 640}, 50}, 200);
    if (i == 1) Cower(side.enemy());
    side.take.Wait(kStep);
  }
  // Right in front of the victim, up past the chest and clear of the face.
  Sprout(side, attack.prop, to - 190, 640, 0.45F, Depth::kFront);
  side.take.Wait(0.08F);
  return Fall::kBlownAway;
}

/// Waves of air roll across, and the ground flies up under them.
Fall Quake(Side& side, const Attack& attack) {
  constexpr float kCrossing = 0.45F;
  constexpr float kInterval = 0.25F;
  // Well in front of the lead, so that the first wave does not roll over him.
  const Vec2 from{side.lead().hand().x + 170, 620};

  Stamp(side, attack.color);
  side.take.Shake(1, 2 * kInterval + kCrossing);
  SpeedLines(side, 2 * kInterval + kCrossing);
  Flinch(side.enemy(), kCrossing);
  Flinch(side.enemy(), kCrossing + kInterval);
  for (float i = 0; i < 3; ++i) {
    // Each rolls along the ground up to the victim's chest.
    const float extent = 420 + 90 * i;
    Ripple(side, attack.color, {from, 560});
    side.Spawn(attack.prop, {from, extent})
        .Scale(0.3F)
        .Over(kCrossing, Ease::kLinear)
        .Move({side.target().x - 0.4F * extent, kFloor - 0.42F * extent})
        .Scale(1)
        .Wait(i == 2 ? kHitStop : 0)
        .Vanish(0.1F);
    for (float rock = 0; rock < 3; ++rock) {
      const float x = -100 + 150 * rock + 40 * Strewn(i);
      side.Spawn(attack.debris, {{x, 790}, 70 + 25 * i, 0.1F * rock})
          .Over(0.7F)
          .Arc({x + 160, 800}, 380 + 130 * Strewn(i * 3 + rock))
          .Turn(300)
          .Vanish(0);
    }
    side.take.Wait(i == 2 ? kCrossing : kInterval);
  }
  return Fall::kBlownAway;
}

/// A cloud finds its range with two bolts, and hits with the third.
Fall Storm(Side& side, const Attack& attack) {
  constexpr float kGathering = 0.6F;
  constexpr float kInterval = 0.42F;
  const float last = side.target().x;

  side.lead().Move({.lean = -5, .stretch = 1.1F}, 0.4F);
  side.take.Light(0.3F, kGathering);
  Gather(side, side.lead().hand(), attack.color, kGathering);
  Motion cloud = side.Spawn(attack.prop, {{-150, -140}, 600});
  cloud.Over(kGathering, Ease::kOvershoot).Move({-60, 110});
  side.take.Wait(kGathering);

  const std::array strikes{-60.F, last / 2 - 40, last};
  for (std::size_t i = 0; i < strikes.size(); ++i) {
    const float x = strikes[i];
    side.Spawn(kBolt, {.at = {x, 225}, .extent = 520, .pivot = {0, -0.5F}})
        .Scale(1, 0.2F)
        .Over(0.06F)
        .Scale(x == last ? 1.7F : 1, 1)
        .Wait(x == last ? 0.3F : 0.12F)
        .Vanish();
    if (x == last) break;
    Scatter(side, attack.debris, 6, {{x, 690}, 70});
    Smack(side, attack.color, {{x, 690}, 260});
    side.take.Shake(0.6F, 0.3F);
    if (i == 0) Cower(side.enemy());
    cloud.Over(0.1F).Scale(1.1F, 0.9F).Over(kInterval - 0.1F, Ease::kInOut).Scale(1);
    cloud.X(strikes[i + 1]);
    side.take.Wait(kInterval);
  }
  cloud.Wait(0.5F).Over(0.3F, Ease::kIn).Y(-200).Vanish(0);
  side.take.Wait(0.06F);
  return Fall::kFlattened;
}

/// Chains shoot from rings in the sky, cross the victim and pull tight.
Fall Bind(Side& side, const Attack& attack) {
  constexpr float kInterval = 0.2F;
  // From the sky between the two, slanted enough to pass in front of the face, and from behind
  // the victim at the height of the chest.
  constexpr std::array kAngles{52.F, 168.F, 62.F, 158.F};
  const Vec2 knot = side.target() + Vec2{30, 70};

  WindUp(side, attack.color, 0.55F);
  Release(side, 0);
  Startle(side.enemy());
  for (float left = kAngles.size(); const float angle : kAngles) {
    const Vec2 along = Heading(angle);
    // High in the sky, or on the edge of the picture for one from behind the victim.
    float reach = (knot.y - 70) / along.y;
    if (along.x < 0) reach = std::min(reach, (knot.x - 600) / along.x);
    const Vec2 source = knot - along * reach;
    const float stays = kInterval * left-- + 0.3F + kHitStop;
    side.Spawn(kRing.In(attack.color), {source, 220})
        .Scale(0)
        .Over(0.15F, Ease::kOvershoot)
        .Scale(1, 0.4F)
        .Wait(stays)
        .Vanish();
    side.Spawn(attack.prop, {.at = source, .pivot = {-0.5F, 0}})
        .Turn(angle)
        .Scale(0, 1)
        .Over(0.15F, Ease::kIn)
        .Scale(1)
        .Wait(stays)
        .Over(0.2F, Ease::kIn)
        .Scale(0, 1)
        .Vanish(0);
    Smack(side, attack.color, {knot, 170, 0.12F});
    Flinch(side.enemy(), 0.12F);
    side.take.Wait(kInterval);
  }
  side.take.Wait(0.1F);
  side.lead().Move(kCoiled, 0.2F);
  side.enemy().lead().Move({.stretch = 1.25F}, 0.25F, Ease::kIn);
  side.Frame(knot, 1.15F, 0.25F);
  side.take.Wait(0.25F);
  return Fall::kFlattened;
}

}  // namespace velmora::video
