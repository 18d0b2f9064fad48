/*
 * Describes each picture as a compile-time value: which file to show, its proportions, how fast it
 * spins and in what tint. Moves and scenes take these constants, recolour them with In where
 * needed and hand them to Spawn or Scatter, which place them with a size of their own. The shape
 * still matters there, since callers use it to work out extents and to give narrow things more
 * room. Nothing here changes at run time, so one constant can serve many videos.
 */
#pragma once

// The pictures that videos throw about.

#include <algorithm>
#include <string_view>

#include "platform/geometry.h"

namespace velmora::video {

/// What flies or runs is drawn facing right; what is held or grows from the ground, upright.
struct Prop {
  // Only a view: the characters must outlive the Prop and its copies. The literals below do; a
  // name put together at run time would need an owner.
  std::string_view file;
  // Neither side may be zero, as Raise divides by the height to bring a beast to a fixed size.
  Vec2 size;
  // Callers mostly multiply this by the time of flight: Volley turns a prop of spin 500 by 125
  // degrees in its 0.25 s. Lob uses it as the whole angle instead.
  float spin = 0;  ///< Degrees a second while it flies.
  Color tint{};
  bool is_cut = false;  ///< Off at the bottom, like the cast.

  // The longer side, whichever way the picture lies. thin() compares it with the shorter one: a
  // blade of 220 by 620 passes, as 620 exceeds 2.5 * 220 = 550, while a falcon of 520 by 420 does
  // not.
  constexpr float extent() const { return std::max(size.x, size.y); }
  /// Such a prop has to be shown longer than others to weigh as much to the eye.
  constexpr bool thin() const { return extent() > 2.5F * std::min(size.x, size.y); }
  // Gives back a copy and leaves the constant alone; the new colour replaces the old tint rather
  // than mixing with it. The values follow the order of the fields, so a field added to Prop has
  // to be added here too, or the copy falls back to its default.
  constexpr Prop In(Color color) const { return {file, size, spin, color, is_cut}; }
};

// The same value as the default tint, so In(kWhite) gives back a prop as if it had never been
// tinted.
inline constexpr Color kWhite{};
inline constexpr Color kFire = Rgb(0xff9a3c);
inline constexpr Color kSun = Rgb(0xffd95e);
inline constexpr Color kMint = Rgb(0x7fe8cc);
inline constexpr Color kLeaf = Rgb(0xa5d65c);
inline constexpr Color kWater = Rgb(0x62c8ea);
inline constexpr Color kFrost = Rgb(0xbfe2ff);
inline constexpr Color kSlate = Rgb(0x8fa6e0);
inline constexpr Color kNight = Rgb(0xa68af0);
inline constexpr Color kShadow = Rgb(0x000000, 165);
inline constexpr Color kRose = Rgb(0xff94b4);
inline constexpr Color kRusset = Rgb(0xf0764a);
inline constexpr Color kDust = Rgb(0xe8c592);
inline constexpr Color kSoot = Rgb(0x9892a6);
inline constexpr Color kCrimson = Rgb(0xe0506e);
inline constexpr Color kCopper = Rgb(0xe0925a);

// Light, smoke and debris.
inline constexpr Prop kGlow{"effects/glow", {160, 160}};
inline constexpr Prop kRays{"effects/rays", {300, 300}};
inline constexpr Prop kRing{"effects/ring", {320, 320}};
inline constexpr Prop kSeal{"effects/seal", {360, 360}};
inline constexpr Prop kBurst{"effects/burst", {320, 320}};
inline constexpr Prop kStreak{"effects/streak", {400, 16}};
inline constexpr Prop kSlash{"effects/slash", {280, 440}};
inline constexpr Prop kPuff{"effects/puff", {260, 220}};
// A third value is the spin; props without one keep 0 and do not turn by themselves in flight.
inline constexpr Prop kSpark{"effects/spark", {96, 96}, 200};
inline constexpr Prop kStar{"effects/star", {64, 64}, 500};
inline constexpr Prop kPetal{"effects/petal", {56, 56}, 500};
inline constexpr Prop kDrop{"effects/drop", {48, 64}};
inline constexpr Prop kSnowflake{"effects/snowflake", {120, 120}, 400};
inline constexpr Prop kAlarm{"effects/alarm", {80, 160}};

// The elements.
inline constexpr Prop kFlame{"effects/flame", {240, 380}};
inline constexpr Prop kFireball{"effects/fireball", {440, 280}};
inline constexpr Prop kFireOrb{"effects/orb", {360, 360}, 500};
inline constexpr Prop kBlossom{"effects/blossom", {340, 340}, 500};
inline constexpr Prop kComet{"effects/comet", {400, 220}};
inline constexpr Prop kBolt{"effects/bolt", {220, 640}};
inline constexpr Prop kThundercloud{"effects/cloud.thunder", {560, 280}};
inline constexpr Prop kRaincloud{"effects/cloud.rain", {360, 180}};
inline constexpr Prop kSnowcloud{"effects/cloud.snow", {360, 180}};
inline constexpr Prop kWhirlwind{"effects/whirlwind.plain", {440, 580}};
inline constexpr Prop kWindDemon{"effects/whirlwind.demon", {440, 580}};
inline constexpr Prop kGeyser{"effects/geyser", {260, 460}};
inline constexpr Prop kWave{"effects/wave", {244, 180}};
inline constexpr Prop kEarthWave{"effects/earthwave", {360, 440}};
inline constexpr Prop kWisp{"effects/wisp", {200, 240}};
inline constexpr Prop kIceSpike{"effects/spike.ice", {260, 400}};
inline constexpr Prop kRockSpike{"effects/spike.rock", {260, 400}};
inline constexpr Prop kBoulder{"effects/boulder.rock", {360, 360}, 500};
inline constexpr Prop kSnowball{"effects/boulder.snow", {360, 360}, 500};

// Weapons, and what serves as one.
inline constexpr Prop kHaltrem{"effects/blade.haltrem", {220, 620}};
inline constexpr Prop kLightningSword{"effects/blade.lightning", {220, 620}};
inline constexpr Prop kZephyrSword{"effects/blade.zephyr", {220, 620}};
// Of the same size as the blades above, but with a spin, so that it whirls when a move such as
// Volley throws it: 900 * 0.25 = 225 degrees on the way.
inline constexpr Prop kGreatBlade{"effects/blade.great", {220, 620}, 900};
inline constexpr Prop kVorskele{"effects/blade.cleaver", {220, 620}, 900};
inline constexpr Prop kHook{"effects/blade.hook", {220, 620}, 1100};
inline constexpr Prop kStaff{"effects/blade.staff", {220, 620}, 1100};
inline constexpr Prop kVaultingStaff{"effects/blade.vault", {220, 620}};
inline constexpr Prop kSpinningStaff{"effects/wheel", {400, 400}, 1100};
inline constexpr Prop kBoot{"effects/boot", {340, 300}};
inline constexpr Prop kChain{"effects/chain", {960, 64}};
inline constexpr Prop kTavorFist{"effects/fist.tavor", {320, 240}};
inline constexpr Prop kMirelaFist{"effects/fist.mirela", {320, 240}};
inline constexpr Prop kTeamFists{"effects/fist.team", {320, 240}};
inline constexpr Prop kBrummFist{"effects/fist.brumm", {320, 240}};
inline constexpr Prop kWeight{"effects/weight", {300, 320}, 360};
inline constexpr Prop kFan{"effects/fan", {300, 220}, 900};
inline constexpr Prop kFeather{"effects/feather", {180, 64}};
inline constexpr Prop kVial{"effects/vial", {130, 170}, 700};
inline constexpr Prop kBook{"effects/book", {200, 220}, 700};
inline constexpr Prop kNote{"effects/note", {96, 110}};

// Creatures.
inline constexpr Prop kFalcon{"effects/bird.falcon", {520, 420}};
inline constexpr Prop kFireFalcon{"effects/bird.fire", {520, 420}};
inline constexpr Prop kFulgar{"effects/bird.fulgar", {520, 420}};
inline constexpr Prop kBeetle{"effects/beetle", {240, 180}};
inline constexpr Prop kLynx{"effects/lynx", {480, 300}};
inline constexpr Prop kMoth{"effects/moth", {720, 520}};
inline constexpr Prop kShark{"effects/shark.great", {680, 400}};
inline constexpr Prop kWaterShark{"effects/shark.water", {680, 400}};
inline constexpr Prop kRam{"effects/ram", {680, 520}};
// Named fields let the cut be set without spelling out spin and tint, which keep their defaults. A
// cut picture needs its bottom edge kept off the screen, as Raise does.
inline constexpr Prop kBear{.file = "effects/bear", .size = {620, 560}, .is_cut = true};
inline constexpr Prop kHeron{.file = "effects/heron", .size = {760, 620}, .is_cut = true};

/// The medal that ends a fight, in the device of the player's side.
struct Emblem {
  Prop won;
  Prop lost;
};

// One size for all four medals, so that winning or losing, on either side, leaves the layout the
// same.
inline constexpr Vec2 kEmblemSize{320, 300};
inline constexpr Emblem kVillage{{"effects/emblem.lantern_won", kEmblemSize},
                                 {"effects/emblem.lantern_lost", kEmblemSize}};
inline constexpr Emblem kOrganisation{{"effects/emblem.moth_won", kEmblemSize},
                                      {"effects/emblem.moth_lost", kEmblemSize}};

}  // namespace velmora::video
