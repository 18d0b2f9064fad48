#include <cmath>
#include <numbers>

#include "scene/style.h"
#include "scene/videos/effects.h"
#include "scene/videos/moves.h"

namespace velmora::video {
namespace {

constexpr Vec2 kGrip{0, 0.4F};

/// The lead runs up to `x`, with a fading likeness in their wake.
void Dash(Side& side, Color color, float x, float seconds) {
  Actor& lead = side.lead();
  const Stance arrived{.forward = x - lead.mark(), .lean = 16};
  for (const float lag : {0.12F, 0.06F}) {
    Actor wake = side.AddExtra(lead.character(), lead.mark(), lead.size(), Depth::kBehind, color);
    wake.Show(&Faces::fierce).Move(kCoiled, 0).Move(arrived, seconds, Ease::kIn, lag);
    wake.Animate().Fade(0.5F).Wait(seconds + lag).Vanish(0.05F);
  }
  lead.Move(arrived, seconds, Ease::kIn);
  Poof(side, kDust, {{lead.mark() - 60, 660}, 240});
  side.take.FrameAll(0.2F);
  SpeedLines(side, seconds + kHitStop);
}

void Slash(Side& side, Color color, const Cue& cue, float degrees) {
  side.Spawn(kSlash.In(color), cue)
      .Turn(degrees - 50)
      .Scale(0.6F)
      .Over(0.12F)
      .Turn(degrees)
      .Scale(1)
      .Wait(kHitStop)
      .Vanish();
}

}  // namespace

/// The weapon in the hand grows huge, is raised slowly and swung into the victim's body.
Fall Swing(Side& side, const Attack& attack) {
  constexpr Stance kDrawnBack{.forward = -50, .lean = -15, .stretch = 1.05F};
  constexpr Stance kSwung{.forward = 150, .lean = 8};
  Actor& lead = side.lead();
  // Where the hand is as the lead stands; leaning moves it the more, the higher it is held.
  const auto grip = [&](const Stance& stance) {
    const float height = kFloor - lead.grip().y;
    return lead.grip() +
           Vec2{stance.forward + height * std::sin(stance.lean * std::numbers::pi_v<float> / 180),
                0};
  };
  // It starts out slanted forwards, as the drawings hold it, and is raised upright in front of
  // the face, never across it.
  Motion weapon = side.Spawn(attack.prop, {.at = grip(kCoiled), .extent = 640, .pivot = kGrip})
                      .Scale(0.2F)
                      .Turn(50 + kCoiled.lean)
                      .Over(0.45F, Ease::kOvershoot)
                      .Scale(0.8F)
                      .Turn(42 + kCoiled.lean)
                      .Wait(0.25F)
                      .Over(0.5F, Ease::kInOut)
                      .Move(grip(kDrawnBack))
                      .Turn(28 + kDrawnBack.lean)
                      .Scale(1);
  // Too quick to see but as the slash it leaves, until it stops in the body at chest height.
  constexpr float kSwing = 0.2F;
  Motion(weapon).Over(0.04F).Fade(0).Wait(kSwing - 0.04F).Fade(1);
  weapon.Over(kSwing, Ease::kIn)
      .Move({grip(kSwung).x, std::max(lead.grip().y, side.target().y)})
      .Turn(100)
      .Wait(kHitStop)
      .Vanish();

  WindUp(side, attack.color, 0.7F);
  lead.Move(kDrawnBack, 0.5F, Ease::kInOut);
  side.take.FrameAll(0.5F);
  Cower(side.enemy());
  side.take.Wait(0.5F);
  lead.Move(kSwung, kSwing, Ease::kIn);
  Slash(side, attack.color, {side.target() + Vec2{-100, 20}, 520, 0.1F, Depth::kCast}, -25);
  side.take.Wait(kSwing);
  return Fall::kKnockedBack;
}

/// A headlong charge behind the prop.
Fall Rush(Side& side, const Attack& attack) {
  constexpr float kCharge = 0.9F;
  constexpr float kRun = 0.35F;
  const Vec2 hand = side.lead().hand() + Vec2{120, 0};
  side.Spawn(attack.prop, {hand, 340})
      .Scale(0.1F)
      .Over(kCharge, Ease::kOvershoot)
      .Scale(0.75F)
      .Over(kRun, Ease::kIn)
      .Move(side.target() - Vec2{110, 0})
      .Scale(1.1F)
      .Wait(kHitStop)
      .Vanish();
  for (const float delay : {0.1F, 0.45F}) Poof(side, kDust, {{hand.x - 330, 680}, 200, delay});

  WindUp(side, attack.color, kCharge);
  Dash(side, attack.color, side.target().x - 540, kRun);
  Cower(side.enemy());
  side.take.Wait(kRun);
  return Fall::kBlownAway;
}

/// A dash right past the victim, who notices the cut only after a pause.
Fall CutThrough(Side& side, const Attack& attack) {
  constexpr float kCharge = 0.75F;
  constexpr float kRun = 0.3F;
  const Vec2 target = side.target();
  const Vec2 grip{side.lead().hand().x, 570};
  side.Spawn(attack.prop, {.at = grip, .extent = 540, .pivot = kGrip})
      .Scale(1, 0.1F)
      .Over(kCharge - 0.2F, Ease::kOvershoot)
      .Scale(1)
      .Over(0.2F)
      .Turn(75)
      .Over(kRun, Ease::kIn)
      .X(1200)
      .Vanish(0);

  WindUp(side, attack.color, kCharge);
  Dash(side, attack.color, 1000, kRun);
  Trail(side, attack.debris, grip, {640, target.y}, kRun);
  side.take.Wait(kRun);

  side.take.Light(0.15F, 0.15F);
  side.Spawn(kStreak.In(attack.color), {{100, target.y + 40}, 1300})
      .Turn(-8)
      .Over(0.55F, Ease::kIn)
      .Scale(1, 0.3F)
      .Vanish(0);
  side.Frame(target, 1.15F, 0.55F);
  Startle(side.enemy(), 0.1F);
  side.take.Wait(0.5F);
  Slash(side, attack.color, {target + Vec2{-60, 70}, 500}, -40);
  Slash(side, kWhite, {target + Vec2{-60, 10}, 500}, 40);
  side.take.Wait(0.08F);
  side.lead().Move(kInTheWings, 0).Move(kUpright, 0.4F, Ease::kOut, 0.3F);
  return Fall::kSpun;
}

/// The lead is suddenly on one side of the victim and then on the other, striking each time.
Fall Blink(Side& side, const Attack& attack) {
  constexpr float kStay = 0.3F;
  Actor& lead = side.lead();
  Actor& victim = side.enemy().lead();
  const Vec2 target = side.target() - Vec2{240, 0};

  victim.Move({.forward = 240, .lean = 5}, 0.5F, Ease::kInOut);
  WindUp(side, attack.color, 0.5F);
  side.take.FrameAll(0.3F);
  float x = lead.mark();
  for (float i = 0; i < 4; ++i) {
    const float way = -Alternating(i);
    const bool behind = way < 0;
    Actor echo = side.AddExtra(lead.character(), x, lead.size(), Depth::kBehind, attack.color);
    echo.Show(&Faces::fierce).Move({.turned = !behind}, 0).Animate().Fade(0.7F).Vanish(kStay);
    const float left = x;
    x = target.x + 30 - way * (410 - 10 * i);
    // Low, along the body, under the heads of both.
    side.Spawn(kStreak.In(attack.color), {{(left + x) / 2, 600 + 50 * Strewn(i)}, 800})
        .Scale(-way, 2)
        .Over(kStay)
        .Scale(-way, 0)
        .Vanish(0);

    const float forward = x - lead.mark();
    lead.Move({.forward = forward - 50 * way, .stretch = 1.2F, .turned = behind}, 0)
        .Move({.forward = forward, .lean = 12 * way, .turned = behind}, 0.12F);
    side.Spawn(attack.prop, {target + Vec2{30 - 70 * way, 60 * Strewn(i)}, 240, 0.05F})
        .Scale(0.4F * way, 0.4F)
        .Over(0.12F)
        .Scale(way, 1)
        .Turn(30 * Strewn(i))
        .Vanish(0.12F);
    if (i == 3) break;
    Scatter(side, attack.debris, 4, {target, 50, 0.1F});
    victim.Show(&Faces::beaten, 0.1F);
    victim.Move({.forward = 240 - 30 * way, .lean = -11 * way}, 0.1F, Ease::kOut, 0.1F);
    side.take.Shake(0.5F, kStay);
    side.take.Wait(kStay);
  }
  victim.Move(kCowering, 0.14F);
  side.take.Wait(0.14F);
  return Fall::kSpun;
}

/// The lead springs out of the picture and comes down head first, behind the prop.
Fall Dive(Side& side, const Attack& attack) {
  Actor& lead = side.lead();
  // It plunges into the chest from in front, clear of the face.
  const Vec2 head = side.target() - Vec2{110, 0};

  lead.Move({.stretch = 0.72F}, 0.45F);
  Gather(side, lead.hand(), attack.color, 0.45F);
  side.take.Wait(0.45F);
  lead.Move({.stretch = 1.25F, .sink = -60}, 0.1F, Ease::kIn).Hide(0.1F);
  Poof(side, kWhite, {{lead.mark(), 560}, 420, 0.05F});
  side.Spawn(attack.prop, {lead.hand(), 380, 0.1F})
      .Turn(-65)
      .Over(0.3F)
      .Move({-150, -260})
      .Vanish(0);
  side.Frame({head.x, 0}, 1.15F, 0.7F);
  side.enemy().lead().Move({.lean = -4, .stretch = 1.05F}, 0.4F, Ease::kInOut, 0.2F);
  side.Spawn(kSpark, {{200, 70}, 130, 0.45F}).Scale(0).Over(0.15F).Scale(1).Turn(90).Vanish();
  side.take.Wait(0.75F);

  // Upside down, the figure has its cut edge above the screen.
  constexpr float kPlunge = 0.5F;
  const std::string file = PictureOf(lead.character(), &Faces::fierce);
  const Vec2 drop{330, 520};
  const auto plunge = [&](const Prop& prop, Vec2 to, float extent, float degrees, float facing) {
    side.Spawn(prop, {to - drop, extent})
        .Turn(degrees)
        .Scale(facing, 1)
        .Over(kPlunge, Ease::kLinear)
        .Move(to)
        .Wait(kHitStop + 0.1F)
        .Over(0.25F, Ease::kIn)
        .Move(to - drop)
        .Vanish(0);
  };
  plunge({file, style::kFigureSize}, {head.x - 370, 200}, 640, 165, -1);
  plunge(attack.prop, head - Vec2{60, 30}, 440, 55, 1);
  Trail(side, attack.debris, head - drop, head, kPlunge);
  Cower(side.enemy());
  side.take.Wait(kPlunge);
  lead.Show(&Faces::fierce, 0.5F).Move(kBelowScreen, 0).Move(kUpright, 0.25F, Ease::kOut, 0.5F);
  return Fall::kFlattened;
}

/// The lead grows as tall as the screen, draws back a giant fist and drives it into the victim.
Fall Tower(Side& side, const Attack& attack) {
  constexpr Stance kDrawnBack{.lean = -7, .sink = 130};
  constexpr Stance kPunch{.forward = 90, .lean = 12, .sink = 170};
  Actor& lead = side.lead();
  WindUp(side, attack.color, 0.4F);
  side.take.FrameAll(0.4F);
  Poof(side, attack.color, {lead.face() + Vec2{0, 100}, 520});
  lead.Hide(0.1F);

  Actor giant = side.AddExtra(lead.character(), lead.mark() + 60, 1.9F);
  giant.Show(&Faces::fierce, 0.1F).Move({.sink = 520}, 0);
  for (const float sink : {400.F, 280.F, 150.F}) {
    giant.Move({.sink = sink}, 0.25F, Ease::kOut);
    side.take.Shake(0.7F, 0.25F);
    side.take.Wait(0.28F);
  }
  Cower(side.enemy());
  giant.Move(kDrawnBack, 0.35F).Move(kPunch, 0.2F, Ease::kIn, 0.35F);
  // The fist grows out of the giant's hand as it is drawn back, and goes with the punch.
  const Vec2 hand = giant.hand() + Vec2{kDrawnBack.forward, kDrawnBack.sink};
  const Vec2 blow = side.target() - Vec2{150, -30};
  side.Spawn(attack.prop, {hand - Vec2{200, 40}, 400})
      .Scale(0.3F)
      .Turn(-10)
      .Over(0.35F, Ease::kOvershoot)
      .Scale(0.75F)
      .Move(hand - Vec2{260, 60})
      .Over(0.2F, Ease::kIn)
      .Move(blow)
      .Scale(1)
      .Turn(0)
      .Wait(kHitStop)
      .Over(0.3F, Ease::kIn)
      .Move(hand - Vec2{200, 40})
      .Scale(0.4F)
      .Vanish(0);
  side.take.Wait(0.55F);

  Poof(side, attack.color, {lead.face(), 620, 0.5F});
  giant.Hide(0.6F);
  lead.Show(&Faces::fierce, 0.6F);
  return Fall::kFlattened;
}

}  // namespace velmora::video
