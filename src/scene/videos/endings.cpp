#include <algorithm>

#include "scene/videos/effects.h"
#include "scene/videos/shots.h"

namespace velmora::video {
namespace {

constexpr float kSeconds = 1.7F;
constexpr Vec2 kEmblemCentre{40, 210};
constexpr Stance kSlumped{.forward = -20, .lean = 7, .stretch = 0.94F, .sink = 50};
constexpr Color kPine = Rgb(0x5fae4a);

/// What the end of a fight looks like where it is fought. The medal and the cloud stay; the light
/// around the medal, what showers down, the weather under the cloud and the dusk change.
struct Weather {
  Place place;
  std::string_view period;
  Color light;  ///< Of the rays behind the winners.
  Prop shower;  ///< Comes down on the winners, in each of the `colours` in turn.
  std::array<Color, 3> colours;
  Prop fall;    ///< Comes down from the cloud on the losers...
  float speed;  ///< ...this many units a second.
  Prop cloud;
  Color dusk;  ///< Falls over the losers' place.
};

// clang-format off
constexpr auto kWeathers = std::to_array<Weather>({
    {kMeadow,          "present", kSun,    kPetal,     {kRose, kSun, kWhite},    kDrop,              800, kRaincloud,                   Rgb(0x232a52)},
    {kForest,          "present", kLeaf,   kPetal,     {kLeaf, kPine, kSun},     kPetal.In(kPine),   380, kRaincloud.In(Rgb(0xc4d8b4)), Rgb(0x1c3a30)},
    {kForest,          "past",    kFire,   kPetal,     {kFire, kRusset, kSun},   kPetal.In(kRusset), 380, kRaincloud.In(Rgb(0xe0bc98)), Rgb(0x3a2430)},
    {kSquare,          "present", kSun,    kStar,      {kSun, kRose, kMint},     kDrop,              800, kRaincloud.In(Rgb(0xd8d0f0)), Rgb(0x2a2450)},
    {kRoad,            "present", kDust,   kSpark,     {kSun, kDust, kWhite},    kDrop,              900, kRaincloud.In(Rgb(0xe8d8c0)), Rgb(0x34283e)},
    {kClanHideout,     "present", kFire,   kSpark,     {kFire, kSun, kRusset},   kDrop,              800, kRaincloud.In(Rgb(0xd8c0c8)), Rgb(0x30203a)},
    {kTrainingGround,  "present", kSun,    kStar,      {kSun, kWhite, kFire},    kDrop,              800, kRaincloud.In(Rgb(0xc8d4f0)), Rgb(0x202c4e)},
    {kTrainingGround,  "past",    kFire,   kPetal,     {kFire, kSun, kRose},     kDrop,              700, kRaincloud.In(Rgb(0xf0c8a0)), Rgb(0x3c2632)},
    {kMistVillage,     "present", kMint,   kDrop,      {kWater, kMint, kWhite},  kDrop,              600, kRaincloud.In(Rgb(0xb8d8d4)), Rgb(0x1a3236)},
    {kGorge,           "present", kCopper, kFeather,   {kWhite, kFrost, kDust},  kFeather.In(kSoot), 300, kRaincloud.In(Rgb(0xd0c8c0)), Rgb(0x2c3440)},
    {kSnowPlain,       "present", kFrost,  kSnowflake, {kWhite, kFrost, kWater}, kSnowflake,         260, kSnowcloud,                   Rgb(0x28385a)},
    {kAwakeningEvent,  "present", kMint,   kFeather,   {kWhite, kMint, kWater},  kDrop,              700, kRaincloud.In(Rgb(0xa8c8c8)), Rgb(0x1a3440)},
    {kHideoutEntrance, "present", kCopper, kSpark,     {kCopper, kSlate, kSun},  kDrop,              800, kRaincloud.In(Rgb(0xb8bcd0)), Rgb(0x262c3c)},
});
// clang-format on

/// Daylight and rain, where a place has no weather of its own.
constexpr const Weather& kFair = kWeathers.front();

const Weather& WeatherOf(const Setting& setting) {
  const auto* const found = std::ranges::find_if(kWeathers, [&](const Weather& weather) {
    return weather.place == setting.place && weather.period == setting.period;
  });
  return found == kWeathers.end() ? kFair : *found;
}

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

void Triumph(Take& take, const Emblem& emblem, const Setting& setting) {
  const Weather& weather = WeatherOf(setting);
  Side& hero = take.hero;
  take.Light(1, 0.3F);
  Radiate(hero, weather.light, {hero.lead().face(), 1000, 0, Depth::kBehind}, kSeconds);
  Cheer(hero);
  Slump(take.rival);
  Shower(hero, weather.shower, weather.colours, kSeconds);
  hero.Spawn(emblem.won, {.at = kEmblemCentre, .delay = 0.2F})
      .Scale(0)
      .Turn(-40)
      .Over(0.4F, Ease::kOvershoot)
      .Scale(1)
      .Turn(0);
  Scatter(hero, kSpark.In(weather.light), 8, {kEmblemCentre, 70, 0.3F, Depth::kCast});
  hero.Frame({-100, 400}, 1.05F, kSeconds);
  take.Wait(kSeconds);
}

void Defeat(Take& take, const Emblem& emblem, const Setting& setting) {
  const Weather& weather = WeatherOf(setting);
  Side& hero = take.hero;
  take.Light(0.7F, 0.4F);
  hero.SpawnPlate(weather.dusk, {0, 360}, kScreenSize * 1.1F, Depth::kBehind)
      .Fade(0)
      .Over(0.5F)
      .Fade(0.6F);
  Cheer(take.rival);
  Slump(hero);
  const float middle = (hero.team.front().mark() + hero.team.back().mark()) / 2;
  const Vec2 over{middle + 20, std::max(90.F, hero.lead().face().y - 220)};
  Drizzle(hero, over, kSeconds, {weather.fall, weather.speed, weather.cloud});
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
