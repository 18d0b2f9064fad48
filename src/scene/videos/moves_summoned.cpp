/*
 * Writes the attacks in which a creature does the work, each as two timelines laid side by side. A
 * creature's chain of Over and Wait steps runs on its own clock, while side.take.Wait moves the
 * scene's clock on, from which the effects are booked. The two have to add up to the same moment,
 * so a duration changed in one must be changed in the other. Each attack returns at the instant of
 * its final hit, with the creature's exit already written, and names the way the victim falls.
 */
#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {
namespace {

/// Far enough below the screen for a beast to lean without showing its cut edge.
constexpr float kBeastFloor = 800;

// Spends no time on the scene's clock: the seal needs 0.6 s to open, and callers choose how much
// of that to wait for. Stampede waits 0.45 s and Charge 0.35 s, so their creatures come while it
// still opens.
void Call(Side& side, Color color) {
  side.lead().Move({.lean = -4, .stretch = 1.08F}, 0.3F);
  side.Spawn(kSeal.In(color), {side.lead().face(), 560, 0, Depth::kBehind})
      .Scale(0.2F)
      .Over(0.6F)
      .Scale(1)
      .Turn(120)
      .Vanish(0.2F);
}

}  // namespace

Motion Raise(Side& side, const Prop& beast, float x, float seconds) {
  // Scales by height, then passes on the longer side, so that a beast stands 740 tall whatever its
  // shape: kHeron, 760 by 620, gets an extent of about 907.
  const float scale = 740 / beast.size.y;
  side.take.Shake(0.7F, seconds);
  // The pivot is the bottom edge, so from y 1550 the top starts at 810, below the screen. The
  // motion is handed back at the end of the rise for the caller to continue; the caller must also
  // wait out `seconds` itself.
  return side
      .Spawn(beast, {{x, kBeastFloor + 750}, beast.extent() * scale, 0, Depth::kBehind, {0, 0.5F}})
      .Over(seconds)
      .Y(kBeastFloor);
}

/// A pack bounds across from behind its master.
Fall Stampede(Side& side, const Attack& attack) {
  constexpr float kBeasts = 4;
  constexpr float kLeap = 0.32F;
  constexpr float kInterval = 0.22F;
  const Vec2 target = side.target();

  Call(side, attack.color);
  side.take.Wait(0.45F);
  // The last beast sets out 3 * 0.22 = 0.66 s late and needs two leaps of 0.32 s, which makes 1.3
  // s.
  const float chase = (kBeasts - 1) * kInterval + 2 * kLeap;
  // The master urges them on without lunging into their way.
  for (Actor& actor : side.team) actor.Move({.lean = 4}, 0.14F);
  side.take.FrameAll(0.25F);
  SpeedLines(side, chase + kHitStop);
  // They go for the body, low, their heads at the chest, and come down on the near side of it.
  const float strike = target.x - 210;
  // Keeps the first landing at least 220 short of the strike, so that the second leap still covers
  // ground: for a target at x 450 the strike is at 240 and the landing at 20 instead of 60.
  const float landing = std::min(60.F, strike - 220);
  Startle(side.enemy());
  for (float i = 0; i < kBeasts; ++i) {
    const bool last = i + 1 == kBeasts;
    const float y = target.y + (last ? 80 : 90 + 40 * Strewn(i));
    const float delay = i * kInterval;
    // Low past its master, below his face.
    side.Spawn(attack.prop, {{-860, 760}, last ? 420.F : 320.F, delay})
        .Turn(-10)
        .Over(kLeap)
        .Arc({landing, 760}, 690)
        .Turn(14)
        .Wait(0)
        .Turn(-28)
        .Over(kLeap)
        .Arc({strike, y}, y - 40)
        .Turn(6)
        .Wait(last ? kHitStop : 0.03F)
        .Over(0.3F, Ease::kIn)
        .Move({strike - 120, y + 450})
        .Vanish(0);
    if (last) break;
    // The loop never moves the scene's clock, so each hit is booked ahead by its own beast's
    // delay: at 0.64, 0.86 and 1.08 s.
    Smack(side, attack.color, {{target.x, y}, 220, delay + 2 * kLeap});
    Flinch(side.enemy(), delay + 2 * kLeap);
  }
  side.take.Wait(chase);
  return Fall::kSpun;
}

/// One great creature appears overhead, rears and runs the victim down.
Fall Charge(Side& side, const Attack& attack) {
  constexpr float kRun = 0.3F;
  const Vec2 lair{220, 200};
  const Vec2 end = side.target() - Vec2{210, 30};

  Call(side, attack.color);
  Gather(side, lair, attack.color, 0.5F);
  side.take.Wait(0.35F);
  Ripple(side, attack.color, {lair, 800});
  Scatter(side, attack.debris, 8, {lair, 70});
  side.Spawn(attack.prop, {lair, 460})
      .Scale(0.1F)
      .Over(0.4F, Ease::kOvershoot)
      .Scale(0.9F)
      .Wait(0.2F)
      .Over(0.4F, Ease::kInOut)
      .Move(lair - Vec2{40, 30})
      .Turn(-18)
      .Scale(0.85F, 1)
      .Over(kRun, Ease::kIn)
      .Move(end)
      .Turn(14)
      .Scale(1.15F, 1)
      .Wait(kHitStop)
      .Over(0.35F, Ease::kIn)
      .Move({1100, 200})
      .Turn(-15)
      .Vanish(0);
  side.lead().Move({.forward = -50, .stretch = 0.9F, .sink = 60}, 0.4F);
  side.take.Wait(0.4F);
  Cower(side.enemy());
  side.take.Wait(0.6F);
  Release(side, kRun);
  Trail(side, attack.debris, lair - Vec2{40, 30}, end, kRun);
  side.take.Wait(kRun);
  return Fall::kBlownAway;
}

/// A beast rises behind its master, roars and falls upon the victim.
Fall Loom(Side& side, const Attack& attack) {
  Call(side, attack.color);
  side.lead().Move({.forward = -110, .sink = 110}, 0.5F, Ease::kInOut, 0.3F);
  Motion beast = Raise(side, attack.prop, -120, 0.7F);
  Scatter(side, attack.debris, 9, {{-100, 620}, 60, 0.1F});
  side.take.Wait(0.7F);

  beast.Over(0.2F, Ease::kOvershoot).Scale(1.06F, 1.04F).Wait(0.35F);
  for (const float delay : {0.F, 0.2F}) Ripple(side, attack.color, {{20, 260}, 560, delay});
  side.take.Shake(1, 0.5F);
  Cower(side.enemy());
  side.take.Wait(0.55F);

  beast.Over(0.3F, Ease::kInOut).Turn(-9).Move({-170, kBeastFloor + 40});
  // The beast turns about its foot, so it stops 560 short of the target and lets the lean carry
  // its head forward. The lower floor keeps the cut edge out of sight while it tilts.
  beast.Over(0.16F, Ease::kIn).Turn(19).Move({side.target().x - 560, kBeastFloor + 100});
  beast.Wait(kHitStop + 0.2F).Over(0.4F, Ease::kIn).Y(kBeastFloor + 950).Vanish(0);
  side.take.Wait(0.3F);

  side.take.Wait(0.16F);
  return Fall::kFlattened;
}

/// Night falls, and a winged creature beats a swarm of its young at the victim.
Fall Eclipse(Side& side, const Attack& attack) {
  constexpr Vec2 kSky{-20, 280};
  constexpr float kBeat = 0.3F;
  const Vec2 target = side.target();

  side.lead().Move({.forward = -50, .lean = -4, .stretch = 1.05F}, 0.5F);
  side.take.Light(0.2F, 0.6F);
  side.Spawn(kGlow.In(attack.color), {kSky, 760, 0, Depth::kBehind})
      .Scale(0.2F)
      .Over(0.6F)
      .Scale(1)
      .Wait(0.7F)
      .Vanish(0.3F);
  Motion moth = side.Spawn(attack.prop, {kSky + Vec2{0, 200}, 780, 0, Depth::kBehind});
  moth.Scale(0.05F, 0.5F).Over(0.35F).Scale(0.15F, 1).Move(kSky);
  moth.Over(0.35F, Ease::kOvershoot).Scale(1);
  side.take.Wait(0.7F);

  Cower(side.enemy());
  for (float beat = 0; beat < 3; ++beat) {
    moth.Over(kBeat / 2, Ease::kInOut).Scale(0.65F, 1.05F).Over(kBeat / 2).Scale(1);
    // Counts on across the beats, from 0 to 14, so that no two of the young share a heading, while
    // their delays start from 0 again with each beat.
    for (float i = beat * 5; i < beat * 5 + 5; ++i) {
      side.Spawn(attack.prop, {kSky + Vec2{0, 160 * Strewn(i)}, 130, 0.05F * (i - beat * 5)})
          .Turn(60 + 30 * Strewn(i))
          .Over(0.45F, Ease::kInOut)
          .Move(target + Heading(i * 77) * 150)
          .Vanish(0.25F);
    }
    // The young fly for 0.45 s, longer than a beat of 0.3 s, so none has arrived during the first
    // beat and the flinching starts with the second.
    if (beat > 0) Flinch(side.enemy(), 0.1F);
    side.take.Wait(kBeat);
  }
  moth.Over(0.25F, Ease::kIn).Move(target - Vec2{40, 60}).Turn(25).Wait(kHitStop).Vanish(0.3F);
  Release(side, 0.25F);
  side.take.Wait(0.25F);
  return Fall::kSpun;
}

/// The ground floods, a fin crosses the water, and its owner leaps out.
Fall Breach(Side& side, const Attack& attack) {
  constexpr float kSurface = 620;
  constexpr float kLeap = 0.6F;
  const Vec2 target = side.target();

  Call(side, attack.color);
  // Under water again after 0.3 + 0.8 = 1.1 s, just before the leap begins at 0.7 + 0.55 = 1.25 s,
  // so that the prop is not seen in two places at once.
  side.Spawn(attack.prop, {{-620, 900}, 680, 0.3F})
      .Over(0.15F)
      .Y(kSurface + 30)
      .Over(0.5F, Ease::kInOut)
      .X(120)
      .Over(0.15F, Ease::kIn)
      .Y(950)
      .Vanish(0);
  for (float i = 0; i < 7; ++i) {
    side.Spawn(kWave, {.at = {-720 + 240 * i, 760}, .pivot = {0, -0.5F}})
        .Over(0.35F)
        .Y(kSurface - 40)
        .Over(1.8F, Ease::kLinear)
        .X(-600 + 240 * i)
        .Over(0.3F, Ease::kIn)
        .Y(760)
        .Vanish(0);
  }
  side.take.Wait(0.7F);
  Cower(side.enemy());
  side.take.Wait(0.55F);

  side.Spawn(attack.prop, {{60, 900}, 640, 0, Depth::kCast})
      .Turn(-60)
      .Over(kLeap)
      .Arc(target - Vec2{280, 150}, 170)
      .Turn(22)
      .Wait(kHitStop)
      .Over(0.35F, Ease::kIn)
      .Move({600, 1200})
      .Turn(70)
      .Vanish(0);
  Scatter(side, attack.debris, 12, {{-200, kSurface}, 70});
  side.take.Shake(0.8F, kLeap);
  side.lead().Move({.forward = -70, .lean = -8, .sink = 40}, 0.3F);
  side.take.Wait(kLeap);
  return Fall::kFlattened;
}

}  // namespace velmora::video
