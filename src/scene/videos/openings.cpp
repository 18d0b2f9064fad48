#include "scene/videos/effects.h"
#include "scene/videos/shots.h"

namespace velmora::video {
namespace {

void Arrive(Side& side, const Stance& from, float delay) {
  for (Actor& actor : side.team) {
    actor.Show(&Faces::fierce).Move(from, 0).Move({.stretch = 1.07F}, 0.3F, Ease::kOut, delay);
    actor.Move(kUpright, 0.2F, Ease::kOvershoot, delay + 0.3F);
    delay += 0.06F;
  }
}

/// The side draws back and throws. The missiles reach `to` after `kThrow`.
constexpr float kThrow = 0.5F;
void Throw(Side& side, Vec2 to, bool flies_on) {
  const float ahead = side.lead().hand().x + 40;
  for (float i = 0; Actor & actor : side.team) {
    // A flick, not a lunge, that would bring the face into the missile's way.
    actor.Move(kCoiled, 0.22F).Move({.forward = 20, .lean = 5}, 0.1F, Ease::kOut, 0.22F);
    actor.Move(kUpright, 0.25F, Ease::kInOut, kThrow + 0.1F);
    const Prop& prop = actor.character().missile;
    const Vec2 end = to + Vec2{0, 70 * std::min(i, 1.F) * Alternating(i)};
    // It swells in front of the hand; for those behind, in front of the lead's, one above the
    // other, clear of the heads of the thrower and of anyone in front, and of the enemy's hands.
    const float extent = std::min(prop.thin() ? 220.F : 190.F, prop.extent() * 1.5F) * actor.size();
    const Vec2 swell{std::max(actor.hand().x + 40 * actor.size(), ahead),
                     actor.hand().y + (40 - 95 * i++) * actor.size()};
    Motion missile = side.Spawn(prop, {swell, extent});
    missile.Scale(0.2F).Over(0.22F, Ease::kOvershoot).Scale(1);
    missile.Over(kThrow - 0.22F, Ease::kLinear).Move(end).Turn(prop.spin * 0.3F);
    if (flies_on) missile.Over(0.25F, Ease::kLinear).X(780).Turn(prop.spin * 0.6F);
    missile.Vanish(0);
  }
}

void BlinkOut(Side& side, float seconds) {
  for (Actor& actor : side.team) {
    Poof(side, kWhite, {actor.face() + Vec2{0, 110}, 340});
    actor.Hide(0.05F).Show(&Faces::fierce, seconds);
    actor.Move({.stretch = 1.3F}, 0).Move(kUpright, 0.15F, Ease::kOvershoot, seconds);
    Ripple(side, kWhite, {actor.face(), 480, seconds});
  }
}

}  // namespace

void SlideIn(Take& take) {
  take.hero.Frame({0, 250}, 1.3F, 0);
  take.hero.Frame({}, 1, 0.7F);
  Arrive(take.hero, kInTheWings, 0.1F);
  Arrive(take.rival, kInTheWings, 0.25F);
  take.Wait(0.85F);
}

void PopUp(Take& take) {
  take.hero.Frame({0, 0}, 1.35F, 0);
  take.hero.Frame({}, 1, 0.6F);
  Arrive(take.rival, kBelowScreen, 0.1F);
  Arrive(take.hero, kBelowScreen, 0.25F);
  take.Wait(0.85F);
}

void PanAcross(Take& take) {
  for (Side* side : {&take.rival, &take.hero}) {
    for (Actor& actor : side->team) actor.Show(&Faces::fierce);
  }
  take.rival.Frame(take.rival.lead().face(), 1.35F, 0);
  take.Wait(0.3F);
  take.hero.Frame(take.hero.lead().face(), 1.35F, 0.25F);
  take.Wait(0.4F);
  take.FrameAll(0.2F);
  take.Wait(0.2F);
}

void Duck(Take& take) {
  Throw(take.rival, take.rival.target() - Vec2{0, 120}, true);
  for (Actor& actor : take.hero.team) {
    actor.Move({.stretch = 0.75F, .sink = 130}, 0.12F, Ease::kOut, kThrow - 0.18F);
    actor.Move(kUpright, 0.2F, Ease::kOvershoot, kThrow + 0.2F);
  }
  take.Wait(kThrow + 0.4F);
}

void Vanish(Take& take) {
  Throw(take.rival, take.rival.target(), true);
  take.Wait(kThrow - 0.15F);
  BlinkOut(take.hero, 0.42F);
  Startle(take.rival, 0.15F);
  take.Wait(0.58F);
}

void Parry(Take& take) {
  // Halfway between the two leads' hands, and above them: in front of every face.
  const Vec2 meeting{(take.hero.lead().hand().x - take.rival.lead().hand().x) / 2, 300};
  Throw(take.hero, meeting, false);
  Throw(take.rival, meeting * Vec2{-1, 1}, false);
  take.Wait(kThrow);
  Smack(take.hero, kSun, {meeting, 380});
  Scatter(take.hero, kSpark.In(kSun), 8, {meeting, 60}, 120, -90);
  take.Shake(0.5F, 0.3F);
  take.Wait(0.4F);
}

void Clash(Take& take) {
  for (Side* side : {&take.hero, &take.rival}) {
    Actor& lead = side->lead();
    const float forward = -215 - lead.mark();
    lead.Move(kCoiled, 0.18F)
        .Move({.forward = forward, .lean = 10}, 0.14F, Ease::kIn, 0.18F)
        .Move({.forward = forward - 15, .lean = 13, .stretch = 0.95F}, 0.3F, Ease::kInOut, 0.32F)
        .Move(kUpright, 0.28F, Ease::kOvershoot, 0.62F);
  }
  take.Wait(0.32F);
  // Below both faces; the sparks fly down, away from them.
  const Vec2 meeting{0, take.hero.lead().hand().y + 40};
  Smack(take.hero, kSun, {meeting, 230});
  Scatter(take.hero, kSpark.In(kSun), 10, {meeting, 60}, 140, 90);
  take.hero.Frame(meeting, 1.2F, 0.1F, Ease::kOut);
  take.Shake(0.6F, 0.3F);
  take.Wait(0.3F);
  take.FrameAll(0.28F);
  take.Wait(0.28F);
}

void DodgeHeron(Take& take) {
  Motion heron = Raise(take.rival, kHeron, -170, 0.45F);
  heron.Wait(0.2F).Over(0.18F, Ease::kIn).Turn(24).Move({-130, 960});
  heron.Wait(0.15F).Over(0.35F, Ease::kIn).Y(1750).Vanish(0);
  take.Wait(0.68F);
  BlinkOut(take.hero, 0.5F);
  Scatter(take.rival, kDrop, 9, {take.rival.target(), 56, 0.15F});
  take.Wait(0.65F);
}

}  // namespace velmora::video
