#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {

/// One missile swells in the hand and flies straight.
Fall Hurl(Side& side, const Attack& attack) {
  constexpr float kCharge = 0.85F;
  constexpr float kFlight = 0.28F;
  const Vec2 hand = side.lead().hand() + Vec2{110, 0};
  // Its front reaches the chest.
  const Vec2 end = side.target() - Vec2{230, -30};
  const float spin = attack.prop.spin;

  Motion missile = side.Spawn(attack.prop, {hand, 400}).Scale(0.1F);
  Motion(missile).Over(kCharge + kFlight, Ease::kIn).Turn(spin * (kCharge + kFlight));
  for (const float scale : {0.3F, 0.5F, 0.7F}) {
    missile.Over(kCharge / 3, Ease::kOvershoot).Scale(scale);
  }
  missile.Over(kFlight, Ease::kLinear).Move(end).Scale(1).Wait(kHitStop).Vanish(0.08F);

  WindUp(side, attack.color, kCharge);
  Release(side, kFlight);
  Ripple(side, attack.color, {hand + Vec2{110, 0}, 340});
  Trail(side, attack.debris, hand, end, kFlight);
  Cower(side.enemy());
  side.take.Wait(kFlight);
  return Fall::kKnockedBack;
}

/// Missiles fan out in front of the thrower, and go one after another.
Fall Volley(Side& side, const Attack& attack) {
  constexpr float kMissiles = 6;
  constexpr float kCharge = 0.7F;
  constexpr float kFlight = 0.25F;
  constexpr float kInterval = 0.15F;
  const Vec2 hand = side.lead().hand();

  for (float i = 0; i < kMissiles; ++i) {
    const Vec2 end = side.target() + Vec2{-30, 90 * Strewn(i)};
    const float leaves = kCharge + i * kInterval;
    side.Spawn(attack.prop, {hand, attack.prop.thin() ? 240.F : 200.F, i * 0.05F})
        .Scale(0.2F)
        .Over(0.3F, Ease::kOvershoot)
        .Scale(1)
        .Move(hand + Vec2{70, 0} + Heading(i * 24 - 70) * 200)
        .Wait(leaves - 0.3F - i * 0.05F)
        .Over(kFlight, Ease::kIn)
        .Move(end)
        .Turn(attack.prop.spin * kFlight)
        .Vanish(0);
    if (i + 1 == kMissiles) break;
    Smack(side, attack.color, {end, 200, leaves + kFlight});
    Flinch(side.enemy(), leaves + kFlight);
  }
  WindUp(side, attack.color, kCharge);
  const float barrage = (kMissiles - 1) * kInterval + kFlight;
  Release(side, barrage);
  side.take.Wait(barrage);
  return Fall::kKnockedBack;
}

/// Something heavy is tossed out of sight, and comes down much later.
Fall Lob(Side& side, const Attack& attack) {
  // It comes down just in front of the face, onto the chest, where a tall victim leaves room for
  // it in the picture, and bounces off the way it came.
  const Actor& victim = side.enemy().lead();
  const Vec2 head = victim.face() * Vec2{-1, 1} + Vec2{-240, 140} * victim.size();
  side.Spawn(attack.prop, {side.lead().hand(), 360})
      .Scale(0.1F)
      .Over(0.55F, Ease::kOvershoot)
      .Scale(0.7F)
      .Over(0.35F)
      .Move({100, -300})
      .Turn(attack.prop.spin)
      .Wait(0.55F)
      .X(head.x)
      .Scale(1)
      .Over(0.25F, Ease::kIn)
      .Move(head)
      .Wait(kHitStop)
      .Over(0.5F)
      .Arc({head.x - 160, 950}, head.y - 70)
      .Turn(0)
      .Vanish(0);

  WindUp(side, attack.color, 0.55F);
  side.lead().Move({.lean = 4, .stretch = 1.15F}, 0.15F).Move(kUpright, 0.3F, Ease::kInOut, 0.3F);
  side.Frame(head, 1.2F, 0.7F);
  side.enemy().lead().Move({.lean = -4, .stretch = 1.05F}, 0.4F, Ease::kInOut, 0.2F);
  side.take.Wait(0.75F);
  Cower(side.enemy());
  side.take.Wait(0.4F);
  return Fall::kFlattened;
}

/// A ball grows as it bounces across.
Fall Roll(Side& side, const Attack& attack) {
  constexpr float kBounce = 0.36F;
  Motion ball = side.Spawn(attack.prop, {side.lead().hand() + Vec2{100, 0}, 520});
  ball.Scale(0.05F).Over(0.55F, Ease::kOvershoot).Scale(0.25F);
  WindUp(side, attack.color, 0.55F);
  Release(side, 3 * kBounce);

  for (const auto& [x, scale] : {std::pair{60.F, 0.45F}, {170, 0.7F}}) {
    const float y = 720 - 240 * scale;
    ball.Over(kBounce).Arc({x, y}, y - 280).Scale(scale).Turn(scale * 600);
    side.take.Wait(kBounce);
    side.take.Shake(scale, 0.25F);
    Scatter(side, attack.debris, 5, {{x, 700}, 60}, 200);
  }
  ball.Over(kBounce).Arc(side.target() - Vec2{150, 0}, 230).Scale(1).Turn(640);
  ball.Wait(kHitStop).Vanish(0.08F);
  Cower(side.enemy());
  side.take.Wait(kBounce);
  return Fall::kBlownAway;
}

/// A whirlwind sways across, sweeping things up with it.
Fall Whirl(Side& side, const Attack& attack) {
  constexpr float kSways = 6;
  constexpr float kSway = 0.17F;
  constexpr float kCharge = 0.65F;
  // It grows between the two, its wide top clear of both faces; then its foot lashes out at the
  // victim's body while its top leans away from the face.
  const float between = (side.lead().face().x + side.target().x) / 2;
  const float from = between + 20;
  const float to = between + 60;
  constexpr float kLash = 0.12F;

  Motion wind = side.Spawn(attack.prop, {.at = {from, 730}, .extent = 660, .pivot = {0, 0.5F}});
  wind.Scale(0.1F).Over(kCharge, Ease::kOvershoot).Scale(0.6F, 0.75F);
  WindUp(side, attack.color, kCharge);
  // Urging it on from where they stand, rather than lunging into it.
  for (Actor& actor : side.team) actor.Move({.lean = 4}, 0.14F);
  side.take.FrameAll(0.25F);
  SpeedLines(side, kSways * kSway + kLash + kHitStop);
  side.take.Shake(0.5F, kSways * kSway);
  Cower(side.enemy());

  for (float i = 1; i <= kSways; ++i) {
    const float way = i / kSways;

    const float x = from + (to - from) * way * way;
    wind.Over(kSway, Ease::kInOut)
        .Turn(8 * Alternating(i))
        .Scale(0.6F + 0.2F * way, 0.75F + 0.25F * way);
    wind.Eased(Ease::kLinear).X(x);
    Scatter(side, attack.debris, 3 + Alternating(i), {{x, 600 - 60 * i}, 56}, 200);
    side.take.Wait(kSway);
  }
  wind.Over(kLash, Ease::kIn).X(side.target().x - 110).Turn(-22);
  side.take.Wait(kLash);
  // It blows itself out against the victim.
  wind.Wait(kHitStop).Over(0.3F, Ease::kIn).Scale(0.2F, 1.1F).Fade(0);
  return Fall::kSpun;
}

}  // namespace velmora::video
