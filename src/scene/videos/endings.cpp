#include <algorithm>

#include "scene/videos/effects.h"
#include "scene/videos/shots.h"

namespace velmora::video {
namespace {

constexpr float kSeconds = 1.7F;
constexpr Vec2 kEmblemCentre{40, 210};
constexpr Stance kSlumped{.forward = -20, .lean = 7, .stretch = 0.94F, .sink = 50};
/// The lowest that a face may come down to and still be seen whole, chin and all.
constexpr float kLowestFace = 530;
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

/// Where a lone lead stands once he has strode into the middle: his own side of the screen opens
/// up behind him, and he comes no nearer the other side than a hand's breadth.
constexpr float kMiddleMark = -130;

/// How near the faces of the two leads may come.
constexpr float kFaceToFace = 380;

/// How far the side can stride in: a team that already fills its half stays where it is, and no
/// one strides into a team that fills the other half.
float StrideOf(Side& side) {
  const float apart = -side.enemy().lead().face().x - side.lead().face().x;
  return std::max(0.F, std::min(kMiddleMark - side.lead().mark(), apart - kFaceToFace));
}

/// Hops for joy where they stand, or first strides `forward` into the middle.
void Cheer(Side& side, float forward = 20) {
  const float start = forward > 50 ? 0.45F : 0.25F;
  for (float delay = 0; Actor & actor : side.team) {
    actor.Show(&Faces::glad).Move({.forward = forward, .stretch = 0.9F}, start);
    for (const float hop : {start, start + 0.45F}) {
      actor.Move({.forward = forward, .lean = -3, .stretch = 1.1F}, 0.2F, Ease::kOut, delay + hop);
      actor.Move({.forward = forward}, 0.25F, Ease::kOvershoot, delay + hop + 0.2F);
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

/// How far a figure that goes down by `depth` sinks: less, if its face would then come below the
/// lowest.
float SinkOf(const Actor& actor, float depth) {
  return std::clamp(kLowestFace - actor.face().y, kSlumped.sink, depth);
}

/// Down on the ground, as low as the face can go, which opens the sky over them.
void KnockDown(Side& side) {
  for (float delay = 0; Actor & actor : side.team) {
    const Stance floored{.forward = -20,
                         .lean = 4,
                         .stretch = 0.95F,
                         .sink = std::max(kSlumped.sink, kLowestFace - actor.face().y)};
    actor.Move(floored, 0.35F, Ease::kOvershoot, delay);
    actor.Animate(delay).Over(0.4F).Shade(0.84F);
    delay += 0.08F;
  }
}

/// The middle of the losing team, and a height over their heads.
Vec2 OverTheTeam(Side& side, float height) {
  const float middle = (side.team.front().mark() + side.team.back().mark()) / 2;
  return {middle + 20, std::max(90.F, side.lead().face().y - height)};
}

/// `at`, or further out if the lead of the losing team stands so far in that his face is there.
Vec2 BeforeTheTeam(Side& side, Vec2 at) {
  return {std::max(at.x, side.lead().face().x + 250), at.y};
}

/// What the losers' own cloud looks like where they lost.
Rain RainOf(const Weather& weather) { return {weather.fall, weather.speed, weather.cloud}; }

/// Fireworks high over the winners: each bursts into a ring of sparks that droop as they fade, and
/// keeps clear of the faces below.
void Bursts(Side& side, const Weather& weather) {
  constexpr auto kBursts = std::to_array<Vec2>({{-60, 110}, {470, 110}, {150, 80}, {-440, 90}});
  constexpr float kSparks = 12;
  constexpr float kReach = 130;
  for (float i = 0; const Vec2 at : kBursts) {
    const Color colour = weather.colours.at(static_cast<std::size_t>(i) % weather.colours.size());
    const float delay = 0.3F + 0.25F * i++;
    side.Spawn(kGlow.In(colour), {at, 150, delay, Depth::kBehind})
        .Scale(0.3F)
        .Over(0.2F)
        .Scale(1)
        .Vanish(0.35F);
    for (float spark = 0; spark < kSparks; ++spark) {
      const Vec2 away = Heading(spark * 360 / kSparks + 15 * i) * kReach;
      side.Spawn(kSpark.In(colour), {at, 40, delay, Depth::kBehind})
          .Over(0.3F)
          .Move(at + away)
          .Over(0.3F, Ease::kIn)
          .Move(at + away * 1.15F + Vec2{0, 40})
          .Scale(0.3F)
          .Vanish(0.05F);
    }
  }
}

// How a won fight ends, each in its own layout, the medal always in sight.

/// The medal pops up high in the middle, over the winners hopping in their light.
void Crowned(Take& take, const Weather& weather, const Prop& medal) {
  Side& hero = take.hero;
  Radiate(hero, weather.light, {hero.lead().face(), 1000, 0, Depth::kBehind}, kSeconds);
  Cheer(hero);
  Slump(take.rival);
  Shower(hero, weather.shower, weather.colours, kSeconds);
  hero.Spawn(medal, {.at = kEmblemCentre, .delay = 0.2F})
      .Scale(0)
      .Turn(-40)
      .Over(0.4F, Ease::kOvershoot)
      .Scale(1)
      .Turn(0);
  Scatter(hero, kSpark.In(weather.light), 8, {kEmblemCentre, 70, 0.3F, Depth::kCast});
  hero.Frame({-100, 400}, 1.05F, kSeconds);
}

/// Dusk falls; the losers are down, and the medal goes up from the winner's hand like a rocket
/// into the open sky over them, among fireworks.
void Fireworks(Take& take, const Weather& weather, const Prop& medal) {
  constexpr Vec2 kSky{290, 170};
  Side& hero = take.hero;
  take.Light(0.55F, 0.5F);
  Cheer(hero);
  KnockDown(take.rival);
  Bursts(hero, weather);
  Shower(hero, weather.shower, weather.colours, kSeconds);
  const Vec2 from = hero.lead().hand();
  Trail(hero, kSpark.In(weather.light), from, kSky, 0.45F);
  hero.Spawn(kGlow.In(weather.light), {kSky, 460, 0.45F, Depth::kBehind})
      .Scale(0.2F)
      .Over(0.35F)
      .Scale(1);
  hero.Spawn(medal, {.at = from, .delay = 0.05F})
      .Scale(0.25F)
      .Over(0.4F, Ease::kIn)
      .Move(kSky)
      .Scale(0.4F)
      .Turn(-300)
      .Over(0.35F, Ease::kOvershoot)
      .Scale(0.85F)
      .Turn(-360);
}

/// The winner strides into the middle and the medal comes up before him, in rays of its own,
/// throwing out what the place showers.
void HeldUp(Take& take, const Weather& weather, const Prop& medal) {
  Side& hero = take.hero;
  const float stride = StrideOf(hero);
  Cheer(hero, stride);
  Slump(take.rival);
  const Vec2 held{hero.lead().face().x + stride + 230, 550};
  Radiate(hero, weather.light, {held, 820, 0, Depth::kBehind}, kSeconds);
  hero.Spawn(medal, {.at = held + Vec2{0, 420}, .delay = 0.25F})
      .Scale(0.9F)
      .Over(0.45F, Ease::kOvershoot)
      .Y(held.y)
      .Turn(8)
      .Over(0.6F, Ease::kInOut)
      .Turn(-3);
  for (std::size_t burst = 0; burst < 2; ++burst) {
    Scatter(hero, weather.shower.In(weather.colours.at(burst)), 10,
            {held - Vec2{0, 60}, 40, 0.55F + 0.45F * static_cast<float>(burst)}, 100, -75);
  }
  Shower(hero, weather.shower, weather.colours, kSeconds);
}

/// The winner strides on past where he stood, and the medal rises behind him there like a sun,
/// over the losers laid flat.
void RisingSun(Take& take, const Weather& weather, const Prop& medal) {
  Side& hero = take.hero;
  const float stride = StrideOf(hero);
  Cheer(hero, stride);
  KnockDown(take.rival);
  // Where no one is left standing under it, or else high in the middle.
  const Vec2 sun = stride > 150 ? Vec2{-440, 210} : Vec2{40, 190};
  Radiate(hero, weather.light, {sun, 900, 0, Depth::kBehind}, kSeconds);
  hero.Spawn(medal, {.at = sun + Vec2{0, 260}, .delay = 0.1F, .depth = Depth::kBehind})
      .Scale(0.85F)
      .Fade(0)
      .Over(0.3F)
      .Fade(1)
      .Over(0.8F, Ease::kOut)
      .Y(sun.y);
  Shower(hero, weather.shower, weather.colours, kSeconds);
}

// How a lost fight ends, each in its own layout, the cracked medal always in sight.

/// A storm of their own over the slumped team, and the medal drops into a puddle before them.
void RainedOn(Side& side, const Weather& weather, const Prop& medal) {
  const Vec2 puddle = BeforeTheTeam(side, {-30, 580});
  Cheer(side.enemy());
  Slump(side);
  const Vec2 over = OverTheTeam(side, 200);
  Drizzle(side, over + Vec2{-90, 10}, kSeconds, RainOf(weather));
  Drizzle(side, over + Vec2{140, -30}, kSeconds, RainOf(weather));
  for (float ring = 0; ring < 2; ++ring) {
    side.Spawn(kRing.In(kWater), {puddle + Vec2{0, 120}, 380, 0.5F + 0.4F * ring, Depth::kBehind})
        .Scale(0.2F, 0.06F)
        .Over(0.8F)
        .Scale(1, 0.22F)
        .Eased(Ease::kIn)
        .Fade(0.15F);
  }
  side.Spawn(medal, {.at = {puddle.x, -160}, .delay = 0.2F})
      .Over(0.35F, Ease::kIn)
      .Y(puddle.y)
      .Over(0.2F)
      .Y(puddle.y - 40)
      .Turn(-8)
      .Over(0.3F, Ease::kOvershoot)
      .Y(puddle.y)
      .Turn(-16);
}

/// Knocked down and seeing stars, with the camera pushing in; the medal falls out of the cloud
/// and comes to rest in the sky they no longer stand in.
void Flattened(Side& side, const Weather& weather, const Prop& medal) {
  constexpr float kRound = 0.6F;
  Cheer(side.enemy());
  for (float delay = 0; Actor & actor : side.team) {
    const Stance sprawled{.lean = -6, .stretch = 0.95F, .sink = SinkOf(actor, 170)};
    actor.Move(sprawled, 0.3F, Ease::kOvershoot, delay);
    actor.Animate(delay).Over(0.4F).Shade(0.86F);
    // Three stars go round over the head, each a third of the way behind the last.
    const Vec2 head = actor.face() + Vec2{-30, sprawled.sink - 150 * actor.size()};
    for (float star = 0; star < 3; ++star) {
      Motion circling = side.Spawn(kStar.In(kSun), {head, 46, 0.35F + delay});
      for (float step = 1; 0.35F + delay + step * kRound / 6 <= kSeconds; ++step) {
        const Vec2 round = Heading(60 * step + 120 * star) * Vec2{80, 22};
        circling.Over(kRound / 6, Ease::kLinear).Move(head + round);
      }
    }
    delay += 0.08F;
  }
  constexpr Vec2 kOver{60, 95};
  constexpr Vec2 kCorner{-360, 160};
  Drizzle(side, kOver, kSeconds, RainOf(weather));
  side.Spawn(medal, {.at = kOver, .delay = 0.35F})
      .Scale(0.3F)
      .Over(0.35F, Ease::kIn)
      .Move(kCorner)
      .Scale(0.8F)
      .Turn(376)
      .Over(0.2F)
      .Y(kCorner.y - 30)
      .Turn(364)
      .Over(0.3F, Ease::kOvershoot)
      .Y(kCorner.y)
      .Turn(372);
  side.Frame({-160, 420}, 1.06F, kSeconds);
}

/// The winner strides into the middle, into a light of his own, while the losers shrink back into
/// the dusk under their cloud; the medal swings down on its ribbon between them.
void Outshone(Side& side, const Weather& weather, const Prop& medal) {
  constexpr Stance kShrinking{.lean = -3, .stretch = 0.94F, .sink = 90};
  Side& winner = side.enemy();
  const float stride = StrideOf(winner);
  Cheer(winner, stride);
  // Drawn on this side, so that the dusk falls behind the light and not over it.
  const Vec2 winner_face = (winner.lead().face() + Vec2{stride, 0}) * Vec2{-1, 1};
  Radiate(side, weather.light, {winner_face, 900, 0.1F, Depth::kBehind}, kSeconds);
  for (Actor& actor : side.team) {
    actor.Move(kShrinking, 0.5F, Ease::kInOut);
    actor.Animate().Over(0.6F).Shade(0.62F);
  }
  Drizzle(side, OverTheTeam(side, 180) + Vec2{-50, 0}, kSeconds, RainOf(weather));
  side.Spawn(medal, {.at = {-120, 30}, .delay = 0.15F, .pivot = {0, -0.5F}})
      .Scale(0.8F)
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

/// The winner strides in with a gust at his back that bowls the losers over: the cloud is blown
/// out over the middle, what it lets fall streams past, and the medal rolls in along the ground.
void Windswept(Side& side, const Weather& weather, const Prop& medal) {
  Side& winner = side.enemy();
  Cheer(winner, StrideOf(winner));
  SpeedLines(side, kSeconds, Depth::kBehind);
  for (float delay = 0; Actor & actor : side.team) {
    const Stance bowled{.forward = 10, .lean = 10, .stretch = 0.95F, .sink = SinkOf(actor, 120)};
    const Stance buffeted{.lean = 5, .stretch = 0.97F, .sink = bowled.sink - 10};
    actor.Move(bowled, 0.3F, Ease::kOut, delay)
        .Move(buffeted, 0.4F, Ease::kInOut, delay + 0.4F)
        .Move(bowled, 0.5F, Ease::kInOut, delay + 0.9F);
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
  constexpr Vec2 kBlownTo{-170, 105};
  // The cloud comes in stretched out by the wind, and keeps tugging at its place.
  side.Spawn(weather.cloud, {{kBlownTo.x + 760, kBlownTo.y - 30}})
      .Scale(1.4F, 0.7F)
      .Over(0.6F)
      .Move(kBlownTo)
      .Over(0.5F, Ease::kInOut)
      .X(kBlownTo.x + 30)
      .Scale(1.25F, 0.8F)
      .Over(0.5F, Ease::kInOut)
      .X(kBlownTo.x)
      .Scale(1.35F, 0.72F);
  // The medal rolls in on its edge and topples over before the losers.
  const Vec2 rest = BeforeTheTeam(side, {-60, 570});
  side.Spawn(medal, {.at = {760, 560}, .delay = 0.25F})
      .Scale(0.85F)
      .Over(0.6F)
      .Move(rest)
      .Turn(-700)
      .Over(0.35F, Ease::kOvershoot)
      .Turn(-696);
}

using Win = void (*)(Take& take, const Weather& weather, const Prop& medal);
using Loss = void (*)(Side& losers, const Weather& weather, const Prop& medal);

/// Each place opens the round at an ending of its own, and the bouts fought there take the next.
constexpr std::array<Win, 4> kWins{Crowned, Fireworks, HeldUp, RisingSun};
constexpr std::array<Loss, 4> kLosses{RainedOn, Flattened, Outshone, Windswept};

template <typename Ending>
Ending EndingOf(const std::array<Ending, 4>& endings, const Weather& weather, std::size_t bout) {
  const auto place = static_cast<std::size_t>(&weather - kWeathers.data());
  return endings.at((place + bout) % endings.size());
}

}  // namespace

void Triumph(Take& take, const Emblem& emblem, const Setting& setting, std::size_t bout) {
  const Weather& weather = WeatherOf(setting);
  take.Light(1, 0.3F);
  EndingOf(kWins, weather, bout)(take, weather, emblem.won);
  take.Wait(kSeconds);
}

void Defeat(Take& take, const Emblem& emblem, const Setting& setting, std::size_t bout) {
  const Weather& weather = WeatherOf(setting);
  Side& hero = take.hero;
  take.Light(0.7F, 0.4F);
  hero.SpawnPlate(weather.dusk, {0, 360}, kScreenSize * 1.1F, Depth::kBehind)
      .Fade(0)
      .Over(0.5F)
      .Fade(0.6F);
  EndingOf(kLosses, weather, bout)(hero, weather, emblem.lost);
  take.Wait(kSeconds);
}

}  // namespace velmora::video
