#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {

/// One missile swells in the hand and flies straight.
Fall Hurl(Side& side, const Attack& attack) {
  constexpr float kCharge = 0.85F;
  constexpr float kFlight = 0.28F;
  const Vec2 hand = side.lead().hand() + Vec2{160, 0};
  const Vec2 end = side.target() - Vec2{110, 0};
  const float spin = attack.prop.spin;

  Motion missile = side.Spawn(attack.prop, {hand, 400}).Scale(0.1F);
  Motion(missile).Over(kCharge + kFlight, Ease::kIn).Turn(spin * (kCharge + kFlight));
  for (const float scale : {0.3F, 0.5F, 0.7F}) {
    missile.Over(kCharge / 3, Ease::kOvershoot).Scale(scale);
  }
  missile.Over(kFlight, Ease::kLinear).Move(end).Scale(1.1F).Wait(kHitStop).Vanish(0.08F);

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
  const Vec2 head = side.target() - Vec2{-30, 230};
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
      .Over(0.1F)
      .Y(head.y + 200)
      .Over(0.5F)
      .Arc({0, 950}, 200)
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
  // Its wide top stays clear of the face of whoever raises it.
  const float from = side.lead().hand().x + 230;
  const float to = side.target().x - 130;

  Motion wind = side.Spawn(attack.prop, {.at = {from, 730}, .extent = 660, .pivot = {0, 0.5F}});
  wind.Scale(0.1F).Over(kCharge, Ease::kOvershoot).Scale(0.65F, 0.75F);
  WindUp(side, attack.color, kCharge);
  Release(side, kSways * kSway);
  side.take.Shake(0.5F, kSways * kSway);
  Cower(side.enemy());

  for (float i = 1; i <= kSways; ++i) {
    const float way = i / kSways;

    const float x = from + (to - from) * way * way;
    wind.Over(kSway, Ease::kInOut)
        .Turn(8 * Alternating(i))
        .Scale(0.7F + 0.3F * way, 0.75F + 0.25F * way);
    wind.Eased(Ease::kLinear).X(x);
    Scatter(side, attack.debris, 3 + Alternating(i), {{x, 600 - 60 * i}, 56}, 200);
    side.take.Wait(kSway);
  }
  wind.Wait(kHitStop).Over(0.45F, Ease::kIn).Move({950, 500}).Turn(25).Vanish(0);
  return Fall::kSpun;
}

}  // namespace velmora::video
