#pragma once

#include "scene/videos/props.h"

namespace velmora::video {

/// The variant of a character's picture for each mood.
struct Faces {
  std::string_view calm = "listening";
  std::string_view fierce = "fighting";
  std::string_view beaten = "beaten";
  std::string_view glad = "speaking";
};

using Mood = std::string_view Faces::*;

struct Character {
  std::string_view look;
  float eye_line;  ///< From the top of the picture.
  Prop missile;    ///< What they throw in a skirmish.
  Faces faces{};
};

namespace cast {

/// For those who never fight: they are seen only on the winning side.
inline constexpr Faces kPeaceful{.fierce = "speaking", .beaten = "listening"};
/// He says nothing, even in triumph.
inline constexpr Faces kSilent{.glad = "listening"};
/// Never fights, but may be found out.
inline constexpr Faces kFoundOut{.fierce = "speaking"};

inline constexpr Character kTavor{"tavor", 305, kWindDemon};
inline constexpr Character kBelvin{"belvin", 305, kFireball};
inline constexpr Character kMirela{"mirela", 300, kBeetle};
inline constexpr Character kDorvan{"dorvan", 208, kFireball};
inline constexpr Character kBoyDorvan{"dorvan_boy", 300, kFireball};
inline constexpr Character kCaptainDorvan{"dorvan_captain", 208, kFireball};
inline constexpr Character kFeldor{"feldor", 200, kBlossom};
inline constexpr Character kNilo{"nilo", 260, kStar};
inline constexpr Character kBoyGarrow{"garrow_boy", 315, kBoulder};
inline constexpr Character kVoskar{"voskar", 195, kFireball};
inline constexpr Character kYoungVoskar{"voskar_youth", 250, kFireball};
inline constexpr Character kThulbor{"thulbor", 165, kShark};

inline constexpr Character kPella{"pella", 330, kPetal.In(kRose)};
inline constexpr Character kCorvane{"corvane", 225, kNote};
inline constexpr Character kBarrik{"barrik", 190, kGreatBlade};
inline constexpr Character kJessivar{"jessivar", 355, kStar, kPeaceful};
inline constexpr Character kJessivarBotched{"jessivar_disguised", 355, kStar, kFoundOut};
inline constexpr Character kJessivarAsPrelan{"jessivar_perfected", 240, kStar, kPeaceful};

inline constexpr Character kOrvel{"orvel", 205, kBook};
inline constexpr Character kYelsa{"yelsa", 305, kFan};
inline constexpr Character kPelham{"pelham", 300, kSpinningStaff};
inline constexpr Character kTrevik{"trevik", 225, kFalcon};
inline constexpr Character kBrumm{"brumm", 170, kWeight};
inline constexpr Character kBrondel{"brondel", 210, kFeather.In(kRusset)};
inline constexpr Character kGrendo{"grendo", 195, kHook};
inline constexpr Character kSarvell{"sarvell", 175, kSnowflake, kSilent};
inline constexpr Character kHobrand{"hobrand", 175, kBoulder};
inline constexpr Character kOmbric{"ombric", 250, kBoulder};
inline constexpr Character kSelvek{"selvek", 342, kWisp};
inline constexpr Character kVashtel{"vashtel", 212, kVial.In(kLeaf)};

}  // namespace cast
}  // namespace velmora::video
