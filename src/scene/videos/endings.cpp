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

/// The middle of the losing team, and a height over their heads.
Vec2 OverTheTeam(Side& side, float height) {
  const float middle = (side.team.front().mark() + side.team.back().mark()) / 2;
  return {middle + 20, std::max(90.F, side.lead().face().y - height)};
}

/// What the losers' own cloud looks like where they lost.
Rain RainOf(const Weather& weather) { return {weather.fall, weather.speed, weather.cloud}; }

/// The cloud rains on the slumped team, and the cracked medal drops in after it.
void RainedOn(Side& side, const Weather& weather, const Prop& medal) {
  Slump(side);
  Drizzle(side, OverTheTeam(side, 220), kSeconds, RainOf(weather));
  side.Spawn(medal, {.at = {0, -160}, .delay = 0.2F})
      .Over(0.3F, Ease::kIn)
      .Y(kEmblemCentre.y + 20)
      .Over(0.25F)
      .Y(kEmblemCentre.y)
      .Over(0.4F, Ease::kOvershoot)
      .Turn(-14);
}

/// Knocked down and seeing stars, with the camera pushing in; the medal falls out of the cloud
/// and lands low, between the two sides.
void Flattened(Side& side, const Weather& weather, const Prop& medal) {
  constexpr Stance kSprawled{.lean = -6, .stretch = 0.95F, .sink = 170};
  constexpr float kRound = 0.6F;
  for (float delay = 0; Actor & actor : side.team) {
    actor.Move(kSprawled, 0.3F, Ease::kOvershoot, delay);
    actor.Animate(delay).Over(0.4F).Shade(0.86F);
    // Three stars go round over the head, each a third of the way behind the last.
    const Vec2 head = actor.face() + Vec2{-30, kSprawled.sink - 150 * actor.size()};
    for (float star = 0; star < 3; ++star) {
      Motion circling = side.Spawn(kStar.In(kSun), {head, 46, 0.35F + delay});
      for (float step = 1; 0.35F + delay + step * kRound / 6 <= kSeconds; ++step) {
        const Vec2 round = Heading(60 * step + 120 * star) * Vec2{80, 22};
        circling.Over(kRound / 6, Ease::kLinear).Move(head + round);
      }
    }
    delay += 0.08F;
  }
  const Vec2 over = OverTheTeam(side, 260);
  Drizzle(side, over, kSeconds, RainOf(weather));
  side.Spawn(medal, {.at = over, .delay = 0.35F})
      .Scale(0.3F)
      .Over(0.35F, Ease::kIn)
      .Move({10, 330})
      .Scale(0.9F)
      .Turn(376)
      .Over(0.2F)
      .Y(300)
      .Turn(364)
      .Over(0.3F, Ease::kOvershoot)
      .Y(330)
      .Turn(372);
  side.Frame({-160, 420}, 1.06F, kSeconds);
}

/// The winner stands in a light of his own while the losers shrink back into the dusk under
/// their cloud; the medal swings down from above on its ribbon.
void Outshone(Side& side, const Weather& weather, const Prop& medal) {
  constexpr Stance kShrinking{.lean = -3, .stretch = 0.94F, .sink = 90};
  Side& winner = side.enemy();
  // Drawn on this side, so that the dusk falls behind the light and not over it.
  const Vec2 winner_face = winner.lead().face() * Vec2{-1, 1};
  Radiate(side, weather.light, {winner_face, 900, 0.1F, Depth::kBehind}, kSeconds);
  for (Actor& actor : side.team) {
    actor.Move(kShrinking, 0.5F, Ease::kInOut);
    actor.Animate().Over(0.6F).Shade(0.62F);
  }
  Drizzle(side, OverTheTeam(side, 180) + Vec2{-50, 0}, kSeconds, RainOf(weather));
  side.Spawn(medal, {.at = {kEmblemCentre.x, 70}, .delay = 0.15F, .pivot = {0, -0.5F}})
      .Turn(-95)
      .Over(0.4F)
      .Turn(22)
      .Over(0.35F, Ease::kInOut)
      .Turn(-12)
      .Over(0.35F, Ease::kInOut)
      .Turn(6)
      .Over(0.4F, Ease::kInOut)
      .Turn(-4);
}

/// A gust from the winner's side: the losers lean into it, the cloud is blown in over them
/// with what it lets fall, and the medal tumbles in along with it.
void Windswept(Side& side, const Weather& weather, const Prop& medal) {
  constexpr Stance kBracing{.forward = 10, .lean = 9, .stretch = 0.95F, .sink = 50};
  constexpr Stance kBuffeted{.lean = 4, .stretch = 0.97F, .sink = 50};
  SpeedLines(side, kSeconds, Depth::kBehind);
  for (float delay = 0; Actor & actor : side.team) {
    actor.Move(kBracing, 0.3F, Ease::kOut, delay)
        .Move(kBuffeted, 0.4F, Ease::kInOut, delay + 0.4F)
        .Move(kBracing, 0.5F, Ease::kInOut, delay + 0.9F);
    actor.Animate().Over(0.5F).Shade(0.8F);
    delay += 0.1F;
  }
  constexpr float kPieces = 16;
  for (float i = 0; i < kPieces; ++i) {
    const float y = 300 + 260 * Strewn(i);
    const float delay = (kSeconds - 0.7F) * i / kPieces;
    side.Spawn(weather.fall, {{720, y}, weather.fall.thin() ? 60.F : 34.F, delay, Depth::kBehind})
        .Turn(weather.fall.file == kDrop.file ? 60 : 0)
        .Over(0.7F, Ease::kLinear)
        .Move({-720, y + 120 + 60 * Strewn(i * 3)})
        .Turn(weather.fall.file == kDrop.file ? 60 : 300 * Strewn(i * 5))
        .Vanish(0);
  }
  const Vec2 over = OverTheTeam(side, 230);
  // The cloud comes in stretched out by the wind, and keeps tugging at its place.
  side.Spawn(weather.cloud, {{over.x + 700, over.y - 30}})
      .Scale(1.4F, 0.7F)
      .Over(0.6F)
      .Move(over)
      .Over(0.5F, Ease::kInOut)
      .X(over.x + 30)
      .Scale(1.25F, 0.8F)
      .Over(0.5F, Ease::kInOut)
      .X(over.x)
      .Scale(1.35F, 0.72F);
  // The medal rolls in edgeways and is pinned by the wind, leaning the other way.
  side.Spawn(medal, {.at = {760, 120}, .delay = 0.25F})
      .Over(0.6F)
      .Move({70, 150})
      .Turn(-700)
      .Over(0.35F, Ease::kOvershoot)
      .Turn(-696);
}

using Loss = void (*)(Side& losers, const Weather& weather, const Prop& medal);

/// Each place opens the round at a loss of its own, and the bouts fought there take the next.
constexpr std::array<Loss, 4> kLosses{RainedOn, Flattened, Outshone, Windswept};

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

void Defeat(Take& take, const Emblem& emblem, const Setting& setting, std::size_t bout) {
  const Weather& weather = WeatherOf(setting);
  const auto place = static_cast<std::size_t>(&weather - kWeathers.data());
  Side& hero = take.hero;
  take.Light(0.7F, 0.4F);
  hero.SpawnPlate(weather.dusk, {0, 360}, kScreenSize * 1.1F, Depth::kBehind)
      .Fade(0)
      .Over(0.5F)
      .Fade(0.6F);
  Cheer(take.rival);
  kLosses.at((place + bout) % kLosses.size())(hero, weather, emblem.lost);
  take.Wait(kSeconds);
}

}  // namespace velmora::video
