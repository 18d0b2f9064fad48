#include "scene/videos/effects.h"
#include "scene/videos/shots.h"

namespace velmora::video {
namespace {

constexpr float kSeconds = 1.7F;
constexpr Vec2 kEmblemCentre{40, 210};
constexpr Stance kSlumped{.forward = -20, .lean = 7, .stretch = 0.94F, .sink = 50};

void Cheer(Side& side) {
  for (float delay = 0; Actor & actor : side.team) {
    actor.Show(&Faces::glad).Move({.forward = 20, .stretch = 0.9F}, 0.25F);
    for (const float hop : {0.25F, 0.7F}) {
      actor.Move({.forward = 20, .lean = -3, .stretch = 1.1F}, 0.2F, Ease::kOut, delay + hop);
      actor.Move({.forward = 20}, 0.25F, Ease::kOvershoot, delay + hop + 0.2F);
    }
    delay += 0.1F;
  }
}

void Slump(Side& side) {
  Stance swaying = kSlumped;
  swaying.lean = -3;
  for (Actor& actor : side.team) {
    actor.Move(kSlumped, 0.4F).Move(swaying, 0.6F, Ease::kInOut, 0.4F);
    actor.Move(kSlumped, 0.7F, Ease::kInOut, 1).Animate().Over(0.5F).Shade(0.82F);
  }
}

}  // namespace

void Triumph(Take& take, const Emblem& emblem) {
  Side& hero = take.hero;
  take.Light(1, 0.3F);
  Radiate(hero, kSun, {hero.lead().face(), 1000, 0, Depth::kBehind}, kSeconds);
  Cheer(hero);
  Slump(take.rival);
  Confetti(hero, kSeconds);
  hero.Spawn(emblem.won, {.at = kEmblemCentre, .delay = 0.2F})
      .Scale(0)
      .Turn(-40)
      .Over(0.4F, Ease::kOvershoot)
      .Scale(1)
      .Turn(0);
  Scatter(hero, kSpark.In(kSun), 8, {kEmblemCentre, 70, 0.3F, Depth::kCast});
  hero.Frame({-100, 400}, 1.05F, kSeconds);
  take.Wait(kSeconds);
}

void Defeat(Take& take, const Emblem& emblem) {
  Side& hero = take.hero;
  take.Light(0.7F, 0.4F);
  hero.SpawnPlate(Rgb(0x232a52), {0, 360}, kScreenSize * 1.1F, Depth::kBehind)
      .Fade(0)
      .Over(0.5F)
      .Fade(0.6F);
  Cheer(take.rival);
  Slump(hero);
  const float middle = (hero.team.front().mark() + hero.team.back().mark()) / 2;
  Drizzle(hero, {middle + 20, std::max(90.F, hero.lead().face().y - 220)}, kSeconds);
  hero.Spawn(emblem.lost, {.at = {0, -160}, .delay = 0.2F})
      .Over(0.3F, Ease::kIn)
      .Y(kEmblemCentre.y + 20)
      .Over(0.25F)
      .Y(kEmblemCentre.y)
      .Over(0.4F, Ease::kOvershoot)
      .Turn(-14);
  take.Wait(kSeconds);
}

}  // namespace velmora::video
