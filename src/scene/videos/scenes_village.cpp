/*
 * Writes the scenes without a real fight: two that share the disguise and part ways after it, a
 * practice on a dummy, and a memory at a stone. Each fields its cast, lays motions down from the
 * current moment and steps on with take.Wait. Changes of picture are hidden under smoke, flames or
 * a cut to a close-up, so the order of cover, swap and wait matters. The disguise scenes and the
 * practice end in Triumph or Defeat.
 */
#include "scene/style.h"
#include "scene/videos/attacks.h"
#include "scene/videos/effects.h"
#include "scene/videos/scenes.h"
#include "scene/videos/shots.h"

namespace velmora::video {
namespace {

// Both dummies have the same size, so that one can take the other's place without a jump.
constexpr Prop kDummy{"effects/dummy.whole", {300, 480}};
constexpr Prop kBurntDummy{"effects/dummy.burnt", {300, 480}};

/// Jessivar spins in a cloud of smoke, and comes out of it as `disguise`.
void PutOnDisguise(Take& take, const Character& disguise, bool right) {
  // The first one named becomes the lead, and it is the lead who is disguised below.
  take.hero.Field(std::array{cast::kJessivar, cast::kTavor});
  take.rival.Field(std::array{cast::kOrvel});
  Actor& jessivar = take.hero.lead();
  SlideIn(take);
  MakeSigns(take);

  const Vec2 middle = jessivar.face() + Vec2{80, 60};
  take.Light(0.6F, 0.5F);
  take.hero.Frame(middle, 1.25F, 0.7F);
  Gather(take.hero, middle, kSun, 0.7F);
  // Six turns of 0.12 s make 0.72 s, about as long as the framing and gathering above. Each one
  // faces the other way and goes a little further, from 18 to 108 forward and up to a stretch of
  // 1.18.
  for (float turn = 1; turn <= 6; ++turn) {
    jessivar.Move(
        {.forward = 18 * turn, .stretch = 1 + 0.03F * turn, .turned = Alternating(turn) < 0}, 0.12F,
        Ease::kLinear);
    take.Wait(0.12F);
  }
  Poof(take.hero, right ? kWhite : kSoot, {middle - Vec2{0, 50}, 640});
  Scatter(take.hero, kStar, 9, {middle, 56});
  take.Wait(0.15F);
  // Comes 0.15 s after the smoke, which by then covers the change. The move takes no time, so the
  // new figure starts out squat and springs up in the next one.
  jessivar.Become(disguise).Show(&Faces::glad).Move({.forward = 100, .stretch = 0.7F}, 0);
  jessivar.Move({.forward = 100}, 0.45F, Ease::kOvershoot, 0.1F);
  // Either wait outlasts the 0.1 + 0.45 = 0.55 s of springing up; a botched disguise is just
  // answered sooner.
  take.Wait(right ? 0.9F : 0.64F);
}

}  // namespace

void DisguiseFoolsOrvel(Take& take) {
  PutOnDisguise(take, cast::kJessivarAsPrelan, true);
  // Has to follow PutOnDisguise, which puts Orvel on the rival's side.
  Actor& orvel = take.rival.lead();
  take.rival.Frame(orvel.face(), 1.25F, 0.25F);
  take.Wait(0.25F);
  Startle(take.rival);
  orvel.Move({.forward = -40, .lean = -8, .stretch = 1.2F}, 0.12F);
  take.Wait(0.45F);

  // He bows to his leader so hard that his book flies up, and comes down on him.
  take.FrameAll(0.3F);
  const Vec2 head = orvel.face() + Vec2{40, -110};
  // Comes down on his head after exactly 1 s, when the two bows of 0.5 s below are over and the
  // smack is due. The second arc only carries it off the screen.
  take.rival.Spawn(kBook, {orvel.hand(), 170})
      .Over(1)
      .Arc(head, -200)
      .Turn(720)
      .Over(0.55F)
      .Arc({-40, 850}, 120)
      .Turn(1000)
      .Vanish(0);
  for (int bow = 0; bow < 2; ++bow) {
    orvel.Move({.lean = 28, .stretch = 0.92F}, 0.2F).Move(kUpright, 0.25F, Ease::kInOut, 0.25F);
    take.Wait(0.5F);
  }
  orvel.Show(&Faces::beaten).Move({.stretch = 0.65F}, 0.08F);
  orvel.Move(kUpright, 0.3F, Ease::kOvershoot, 0.25F);
  Smack(take.rival, kSun, {head, 300});
  Scatter(take.rival, kStar, 7, {head, 56});
  take.Shake(0.8F, 0.4F);
  take.Wait(0.55F);
  Triumph(take, kVillage, {kSquare});
}

void DisguiseAngersOrvel(Take& take) {
  PutOnDisguise(take, cast::kJessivarBotched, false);
  Strike(take.rival, attack::kThrownBook);
  Defeat(take, kVillage, {kSquare});
}

void FirePractice(Take& take) {
  constexpr float kCharge = 1;
  constexpr float kFlight = 0.3F;
  constexpr Vec2 kBullseye{400, 540};
  // Shared by the whole dummy and the burnt one, so that both stand on the same spot, turning
  // about the foot.
  const Cue post{
      .at = {kBullseye.x, kFloor}, .extent = 540, .depth = Depth::kCast, .pivot = {0, 0.5F}};
  Side& side = take.hero;
  side.Field(std::array{cast::kBelvin});
  Motion dummy = side.Spawn(kDummy, post);

  side.lead().Show(&Faces::calm).Show(&Faces::fierce, 0.7F);
  side.Frame(kBullseye, 1.35F, 0);
  take.Wait(0.3F);
  side.Frame({}, 1, 0.6F);
  take.Wait(0.6F);
  MakeSigns(take);
  CutIn(side, kFireball, kFire);

  const Vec2 hand = side.lead().hand() + Vec2{70, 0};
  Motion ball = side.Spawn(kFireball, {hand, 560}).Scale(0.05F);
  // The second step shrinks the ball, so that it falters before it grows. Four steps fill the
  // charge, and the flight follows without a gap.
  for (const float scale : {0.15F, 0.1F, 0.35F, 0.65F}) {
    ball.Over(kCharge / 4, Ease::kOvershoot).Scale(scale);
  }
  ball.Over(kFlight, Ease::kLinear)
      .Move(kBullseye - Vec2{150, 40})
      .Scale(1.1F)
      .Wait(kHitStop)
      .Vanish();
  WindUp(side, kFire, kCharge);
  Release(side, kFlight);
  Trail(side, kFlame, hand, kBullseye, kFlight);
  take.Wait(kFlight);

  take.Flash();
  Smack(side, kFire, {kBullseye, 720, 0, Depth::kBehind});
  take.Wait(kHitStop);
  take.Shake(1, 0.6F);
  Scatter(side, kFeather.In(kSun), 12, {kBullseye, 90});
  Motion blaze =
      side.Spawn(kFlame, {.at = post.at + Vec2{0, 40}, .extent = 760, .pivot = post.pivot});
  blaze.Scale(0.4F);
  for (const float lick : {1.F, -1.F, 1.F, -1.F}) {
    blaze.Over(0.18F, Ease::kInOut).Scale(1 - 0.07F * lick, 1 + 0.05F * lick).Turn(4 * lick);
  }
  blaze.Over(0.2F, Ease::kIn).Scale(0.5F, 0).Vanish(0);
  take.Wait(0.5F);
  // The dummy's motion has stood still since it was spawned, before the first wait, so waiting for
  // take.now() brings it to the present. The swap comes 0.5 s into a blaze that licks for 4 * 0.18
  // = 0.72 s, and the flames hide it.
  dummy.Wait(take.now()).Vanish(0);
  side.Spawn(kBurntDummy, post).Wait(0.7F).Over(0.6F, Ease::kOvershoot).Turn(9).Y(kFloor + 20);
  Poof(side, kSoot, {kBullseye - Vec2{0, 200}, 260, 0.3F});
  take.Wait(0.45F);
  Triumph(take, kVillage, {kClanHideout});
}

void EyeLightAwakens(Take& take) {
  constexpr Vec2 kStoneLantern{0, 125};
  constexpr float kCloseUp = 1.7F;
  Side& side = take.hero;
  side.Field(std::array{cast::kDorvan});
  Actor& dorvan = side.lead();

  dorvan.Show(&Faces::calm).Move({.lean = 9}, 0.9F, Ease::kInOut);
  side.Frame(kStoneLantern, 1.3F, 0);
  side.Frame({}, 1, 1.1F);
  take.Wait(0.8F);
  take.Light(0.4F, 1);
  Gather(side, kStoneLantern, kSun, 0.8F);
  take.Wait(0.6F);

  // The friend, as he was, hands the light over.
  Actor friend_of_old = take.rival.AddExtra(cast::kBoyGarrow, -340, 1, Depth::kCast, kSun);
  friend_of_old.Show(&Faces::glad).Move(kThrust, 0.4F, Ease::kInOut, 0.9F);
  // Fades in for 0.6 s, stays for 0.8 and goes in 0.4: 1.8 s in all, as long as the light below
  // takes to reach Dorvan and as the wait after it.
  friend_of_old.Animate().Fade(0).Over(0.6F).Fade(0.75F).Wait(0.8F).Vanish(0.4F);
  dorvan.Move({.forward = -20, .lean = -4, .stretch = 1.04F}, 0.3F, Ease::kOut, 0.3F);
  for (const auto& [prop, extent] : {std::pair{kGlow.In(kSun), 260.F}, {kSpark, 90}}) {
    side.Spawn(prop, {kStoneLantern, extent})
        .Over(0.8F, Ease::kInOut)
        .Move({170, 480})
        .Wait(0.3F)
        .Over(0.7F)
        .Arc(dorvan.face(), 200)
        .Turn(180)
        .Vanish(0);
  }
  take.Wait(1.8F);

  take.Flash();
  take.CutAway(kCloseUp);
  // An ink plate over the whole screen is the backdrop of the close-up. Plate, face, rays and
  // lights all last kCloseUp, so that they leave together.
  side.SpawnPlate(style::kInk, {0, 360}, kScreenSize, Depth::kCloseUp).Wait(kCloseUp).Vanish(0);
  Radiate(side, kSun, {{0, 330}, 1100, 0, Depth::kCloseUp}, kCloseUp);
  Actor face = side.AddExtra(cast::kDorvan, -40, 1.9F, Depth::kCloseUp);
  // Brings the enlarged face to y 330, the height of rays and eye: a face at 250 would sink by 80.
  // The eye below therefore uses 330 and not the face's own y.
  const float sink = 330 - face.face().y;
  face.Show(&Faces::calm).Move({.sink = sink}, 0).Hide(kCloseUp);
  const Vec2 eye{face.face().x + 60, 330};
  for (const auto& [prop, extent] :
       {std::pair{kGlow.In(kSun), 240.F}, {kSeal.In(kSun), 300}, {kSpark, 150}}) {
    side.Spawn(prop, {eye, extent, 0, Depth::kCloseUp})
        .Scale(0)
        .Over(kCloseUp)
        .Scale(1)
        .Turn(180)
        .Vanish(0);
  }
  Scatter(side, kSpark.In(kSun), 10, {eye, 60, 0.5F, Depth::kCloseUp});
  take.Wait(kCloseUp);

  dorvan.Show(&Faces::fierce).Move({.forward = 40, .stretch = 1.03F}, 0.5F);
  // Back to full light, after the dimming to 0.4 at the lantern.
  take.Light(1, 1.2F);
  const Vec2 glint = dorvan.face() + Vec2{72, -14};
  Radiate(side, kSun, {glint, 1000, 0, Depth::kBehind}, 1.6F);
  for (const float delay : {0.F, 0.3F}) Ripple(side, kSun, {glint, 900, delay});
  side.Spawn(kGlow.In(kSun), {glint, 130});
  side.Spawn(kSpark, {glint, 80}).Over(1.6F).Turn(180);
  take.Wait(1.6F);
}

}  // namespace velmora::video
