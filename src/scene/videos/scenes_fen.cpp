/*
 * Writes two scenes by the water, move by move, with a few borrowed parts such as PanAcross,
 * Strike and Raise. Each fields its cast first, since the leads and the places measured from them
 * depend on it. Motions are then laid down from the current moment, and take.Wait steps on to the
 * next beat, so the waits have to match the motions they stand for.
 */
#include "scene/videos/attacks.h"
#include "scene/videos/effects.h"
#include "scene/videos/scenes.h"
#include "scene/videos/shots.h"

namespace velmora::video {

void SelvekFellsBarrik(Take& take) {
  take.hero.Field(std::array{cast::kBarrik});
  take.rival.Field(std::array{cast::kSelvek});
  Actor& barrik = take.hero.lead();
  Actor& selvek = take.rival.lead();
  PanAcross(take);

  // Barrik charges, and a wall of water throws him back.
  barrik.Move(kCoiled, 0.35F).Move({.forward = 260, .lean = 16}, 0.2F, Ease::kIn, 0.35F);
  take.Wait(0.35F);
  SpeedLines(take.hero, 0.4F);
  // Rises in the 0.2 s that the charge takes, so the two meet when the wait below ends. Each side
  // measures x towards its enemy, so -150 here is 150 on Barrik's side, just beyond the smack at
  // 90.
  take.rival.Spawn(kGeyser, {.at = {-150, kFloor}, .extent = 640, .pivot = {0, 0.5F}})
      .Scale(0.7F, 0)
      .Over(0.2F, Ease::kOvershoot)
      .Scale(0.8F, 1)
      .Wait(0.35F)
      .Over(0.2F, Ease::kIn)
      .Scale(0.7F, 0)
      .Vanish(0);
  take.Wait(0.2F);
  Smack(take.hero, kWater, {{90, 340}, 340});
  Scatter(take.hero, kDrop, 10, {{90, 340}, 56});
  take.Shake(0.7F, 0.3F);
  barrik.Move(kCowering, 0.35F, Ease::kOut, kHitStop);
  take.Wait(0.6F);

  Strike(take.rival, attack::kFenGeysers);

  // He comes up once more and sinks for good, and the village has its blade back.
  barrik.Move({.lean = 6, .sink = 70}, 0.4F).Move({.lean = 24, .sink = 330}, 1, Ease::kIn, 0.7F);
  // A motion of its own, so that he darkens while he sinks; both end after 1.7 s, as 0.5 + 1.2 and
  // 0.7 + 1.
  barrik.Animate(0.5F).Over(1.2F).Shade(0.55F);
  selvek.Show(&Faces::calm).Move(kUpright, 0.4F);
  // Lands after 0.2 + 0.5 = 0.7 s, the wait below, so that splash and shake come with the impact.
  take.rival.Spawn(kGreatBlade, {{60, -330}, 560, 0.2F})
      .Turn(-360)
      .Over(0.5F, Ease::kIn)
      .Move({-90, 520})
      .Turn(186)
      .Over(0.4F, Ease::kOvershoot)
      .Turn(178);
  take.Wait(0.7F);
  Scatter(take.rival, kDrop, 8, {{-90, 700}, 50});
  take.Shake(0.6F, 0.3F);
  take.rival.Frame({-200, 480}, 1.1F, 1.3F);
  take.Wait(1.3F);
}

void HeronAwakens(Take& take) {
  constexpr float kStep = 200;
  constexpr float kStraining = 1.5F;
  take.hero.Field(std::array{cast::kVoskar});
  take.rival.Field(std::array{cast::kSelvek});
  Side& side = take.rival;
  Actor& selvek = side.lead();
  Actor& voskar = take.hero.lead();
  // Taken before Selvek walks, so the step he is about to make is added by hand; otherwise seal
  // and lights would gather where he stood.
  const Vec2 heart = selvek.face() + Vec2{kStep - 25, 30};

  voskar.Show(&Faces::calm).Move({.forward = -60}, 0);
  selvek.Show(&Faces::calm).Move({.forward = kStep}, 0.8F, Ease::kInOut);
  take.Wait(0.8F);

  // The lights of the fen gather, and the seal strains until it bursts.
  take.Light(0.45F, kStraining);
  side.Frame(heart, 1.35F, kStraining);
  side.Spawn(kSeal.In(kMint), {heart, 560, 0, Depth::kBehind})
      .Scale(0.3F)
      .Over(kStraining, Ease::kIn)
      .Turn(300)
      .Eased(Ease::kOut)
      .Scale(1)
      .Over(0.2F)
      .Scale(1.6F)
      .Fade(0);
  // Steps of 135 degrees visit eight directions 45 degrees apart, without neighbours in a row. The
  // last wisp arrives after 0.7 + 0.7 = 1.4 s, just before the seal bursts at 1.5.
  for (float i = 0; i < 8; ++i) {
    side.Spawn(kWisp, {heart + Heading(i * 135) * 520, 90, 0.1F * i})
        .Over(0.7F, Ease::kIn)
        .Move(heart + Vec2{0, 150})
        .Scale(0.5F)
        .Vanish(0.05F);
  }
  selvek.Show(&Faces::beaten, 0.6F).Move({.forward = kStep, .stretch = 0.85F}, kStraining);
  // Splits the straining into 0.6 s and the rest, so that the shake sets in with the beaten face
  // and the flash falls on the burst.
  take.Wait(0.6F);
  take.Shake(0.4F, kStraining - 0.6F);
  take.Wait(kStraining - 0.6F);
  take.Flash();
  Scatter(side, kSpark.In(kMint), 14, {heart, 80});
  selvek.Show(&Faces::fierce).Move({.forward = kStep, .stretch = 1.1F}, 0.2F, Ease::kOvershoot);
  take.Wait(0.35F);

  take.FrameAll(0.8F);
  selvek.Move({.forward = -60, .sink = 30}, 1, Ease::kInOut);
  Radiate(side, kMint, {{-130, 260}, 820, 0.9F, Depth::kBehind}, 3);
  Motion heron = Raise(side, kHeron, -130, 1.4F);
  Scatter(side, kDrop, 14, {{-130, 640}, 64, 0.1F});
  take.Wait(1.4F);

  // It spreads its wings and cries out.
  heron.Over(0.35F, Ease::kInOut)
      .Scale(0.88F, 0.96F)
      .Over(0.25F, Ease::kOvershoot)
      .Scale(1.08F, 1.02F);
  take.Wait(0.4F);
  for (const float delay : {0.F, 0.25F, 0.5F}) Ripple(side, kMint, {{150, 200}, 560, delay});
  Scatter(side, kFeather.In(kMint), 12, {{-100, 380}, 110});
  SpeedLines(side, 1.1F, Depth::kFront);
  take.Shake(1, 1.1F);
  voskar.Show(&Faces::fierce).Move({.forward = -110, .lean = -10, .stretch = 0.95F}, 0.25F);
  // Waits out the 1.1 s of the cry before he straightens up again.
  voskar.Move({.forward = -50, .lean = 4}, 0.5F, Ease::kInOut, 1.1F);
  take.Wait(2.1F);
}

}  // namespace velmora::video
