/*
 * Ties each technique to the move that plays it and to what that move is drawn with, all as
 * compile-time constants. An entry is filled by position: the move, a prop, a colour, then a
 * second prop. Moves and props are shared between entries, so changing one of them shows in every
 * technique that names it. `In` yields a tinted prop and leaves the shared constant untouched,
 * which is how one picture serves several techniques.
 */
#pragma once

#include "scene/videos/moves.h"

namespace velmora::video::attack {

// The techniques of the playable characters.
inline constexpr Attack kShadowClone{Shadows, kTavorFist.In(Rgb(0x62549c)), kNight, kStar};
inline constexpr Attack kDemonsWind{Whirl, kWindDemon, kMint, kPetal.In(kLeaf)};
// The same fist as in kShadowClone, which tints it with a one-off Rgb value; here it takes the
// named kSun.
inline constexpr Attack kComboTavor{Flurry, kTavorFist.In(kSun), kFire, kStar};
inline constexpr Attack kFireStance{Erupt, kFlame, kFire, kFlame};
inline constexpr Attack kFireBall{Hurl, kFireball, kFire, kFlame};
/// The boy cannot yet hold a fire ball alone; his friends lend him their strength.
inline constexpr Attack kFireBallTogether{PileOn, kFireball, kSun, kFlame};
/// Belvin's burns crimson, and bounces.
inline constexpr Attack kCrimsonFireBall{Roll, kFireOrb, kCrimson, kSpark.In(kRose)};
inline constexpr Attack kFalconFall{Dive, kFireFalcon, kFire, kFeather.In(kFire)};
inline constexpr Attack kGreatMirela{Tower, kMirelaFist.In(kCrimson), kSun, kBeetle};
inline constexpr Attack kHeavenlyChain{Bind, kChain, kSun, kSpark.In(kSun)};
inline constexpr Attack kFangedHunters{Stampede, kLynx, kDust, kStar};
inline constexpr Attack kLightningBlade{CutThrough, kLightningSword, kSun, kSpark.In(kSun)};
inline constexpr Attack kThunderAndLightning{Storm, kThundercloud, kSun, kSpark.In(kSun)};
inline constexpr Attack kDivineSpeed{Blink, kComet, kSun, kSpark};
inline constexpr Attack kEmbrith{Hurl, kBlossom, kRusset, kPetal.In(kFire)};
inline constexpr Attack kZephralFlash{CutThrough, kZephyrSword, kMint, kFeather.In(kMint)};
inline constexpr Attack kFlyingFulgar{Charge, kFulgar, kSun, kFeather.In(kSun)};
// The copper tint sets this moth apart from the one in kNocthyra, which is the same prop untinted.
inline constexpr Attack kCloning{Surround, kMoth.In(kCopper), kCopper, kSpark.In(kFire)};
inline constexpr Attack kSwordHaltrem{Swing, kHaltrem, kNight, kSpark.In(kFire)};
inline constexpr Attack kNocthyra{Eclipse, kMoth, kNight, kSpark.In(kSun)};
inline constexpr Attack kSharkProjectile{Volley, kWaterShark, kWater, kDrop};
inline constexpr Attack kPowerOfVorskele{Swing, kVorskele, kRose, kSpark.In(kWater)};
inline constexpr Attack kShockWave{Quake, kSlash.In(kFrost), kWater, kSnowball};
// Has only the move in common with kShockWave: a change to Quake reaches both, a change to their
// props or colours does not.
inline constexpr Attack kShockWaveInTheRocks{Quake, kEarthWave, kDust, kBoulder};
inline constexpr Attack kBigShark{Breach, kShark, kWater, kDrop};
inline constexpr Attack kTeamwork{PileOn, kTeamFists.In(kSun), kSun, kStar};
// Keeps the blossom and the fire-tinted petals of kEmbrith, so that the two still look related;
// the move goes from Hurl to PileOn and the colour from kRusset to kFire.
inline constexpr Attack kEmbrithTogether{PileOn, kBlossom, kFire, kPetal.In(kFire)};

// Their opponents' answers.
inline constexpr Attack kThrownBook{Lob, kBook, kRose, kFeather};
inline constexpr Attack kFanFlurry{Volley, kFan, kRose, kPetal.In(kRose)};
inline constexpr Attack kStaffBlow{Swing, kStaff, kLeaf, kStar};
inline constexpr Attack kStaffWheel{Hurl, kSpinningStaff, kLeaf, kPetal.In(kLeaf)};
inline constexpr Attack kStaffVault{Dive, kVaultingStaff, kLeaf, kPetal.In(kLeaf)};
inline constexpr Attack kLoosedFalcon{Hurl, kFalcon, kSlate, kFeather.In(kSlate)};
// The feather fills both prop places, tinted first and plain second. Either place accepts the same
// props, so a pair swapped by mistake still compiles.
inline constexpr Attack kFeatherDarts{Volley, kFeather.In(kSlate), kSlate, kFeather};
inline constexpr Attack kFalconFlock{Stampede, kFalcon.In(kDust), kDust, kFeather.In(kDust)};
inline constexpr Attack kHaymaker{Rush, kBrummFist.In(kRusset), kRusset, kStar};
inline constexpr Attack kTossedWeight{Lob, kWeight, kRusset, kStar};
inline constexpr Attack kGroundPound{Erupt, kRockSpike, kDust, kBoulder};
// kBurst is also what Smack in effects.cpp draws for a blow, so a change to that prop alters both.
inline constexpr Attack kBodySlam{Dive, kBurst.In(kRusset), kRusset, kStar};
inline constexpr Attack kSprint{Rush, kBoot, kRusset, kFeather.In(kRusset)};
// The boulder is the leading prop here and needs its tint; in kGroundPound and kOldBear it comes
// last and untinted.
inline constexpr Attack kKickedGravel{Volley, kBoulder.In(kDust), kRusset, kPuff.In(kDust)};
inline constexpr Attack kRunRings{Blink, kRing.In(kRusset), kDust, kFeather.In(kRusset)};
inline constexpr Attack kDustDevil{Whirl, kWhirlwind.In(kDust), kDust, kFeather.In(kRusset)};
inline constexpr Attack kHookBlow{Swing, kHook, kFrost, kSnowflake};
inline constexpr Attack kIceStars{Volley, kSnowflake.In(kFrost), kFrost, kSnowflake};
inline constexpr Attack kIceTeeth{Erupt, kIceSpike, kFrost, kSnowflake};
inline constexpr Attack kAvalanche{Roll, kSnowball, kFrost, kSnowflake};
/// The partners vanish into the snow and come at the victim from both sides.
inline constexpr Attack kTwinBlizzard{Surround, kSnowflake, kWater, kSnowflake.In(kFrost)};
inline constexpr Attack kOldBear{Loom, kBear, kDust, kBoulder};
inline constexpr Attack kCloudRam{Charge, kRam, kRusset, kPuff};
inline constexpr Attack kFenGeysers{Erupt, kGeyser, kWater, kDrop};
inline constexpr Attack kFenWisps{Volley, kWisp, kWater, kDrop};
inline constexpr Attack kFenHeron{Loom, kHeron, kMint, kDrop};
inline constexpr Attack kVials{Volley, kVial.In(kRose), kLeaf, kPuff.In(kLeaf)};

}  // namespace velmora::video::attack
