#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/geometry.h"

namespace velmora {

enum class Area {
  kVelmora,  ///< The home village.
  kGate,     ///< Its outskirts.
  kMorvane,  ///< The organisation's territory.
  kEvent,    ///< Story events, which have a dialogue screen but no hub.
};

struct Place {
  Area area;
  std::size_t number;

  friend constexpr auto operator<=>(Place, Place) = default;
};

// The 22 places, each with a hub and a quest screen, and the three story events.
inline constexpr Place kHome{Area::kVelmora, 0};
inline constexpr Place kOffice{Area::kVelmora, 1};
inline constexpr Place kTrainingGround{Area::kVelmora, 2};
inline constexpr Place kNoodleShop{Area::kVelmora, 3};
inline constexpr Place kSquare{Area::kVelmora, 4};
inline constexpr Place kMemorialStone{Area::kVelmora, 5};
inline constexpr Place kDangoStall{Area::kVelmora, 6};
inline constexpr Place kVillageGate{Area::kVelmora, 7};

inline constexpr Place kClanHideout{Area::kGate, 0};
inline constexpr Place kMeadow{Area::kGate, 1};
inline constexpr Place kForest{Area::kGate, 2};
inline constexpr Place kRoad{Area::kGate, 3};
inline constexpr Place kDeadForest{Area::kGate, 4};

inline constexpr Place kHideoutHome{Area::kMorvane, 0};
inline constexpr Place kTrainingHall{Area::kMorvane, 1};
inline constexpr Place kStatueHall{Area::kMorvane, 2};
inline constexpr Place kMistVillage{Area::kMorvane, 3};
inline constexpr Place kSnowPlain{Area::kMorvane, 4};
inline constexpr Place kGorge{Area::kMorvane, 5};
inline constexpr Place kTower{Area::kMorvane, 6};
inline constexpr Place kHideoutEntrance{Area::kMorvane, 7};
inline constexpr Place kDunhollowGate{Area::kMorvane, 8};

inline constexpr Place kFarewellEvent{Area::kEvent, 0};
inline constexpr Place kUnmaskingEvent{Area::kEvent, 1};
inline constexpr Place kAwakeningEvent{Area::kEvent, 2};

inline constexpr std::array kEveryPlace{
    kHome,           kOffice,        kTrainingGround,
    kNoodleShop,     kSquare,        kMemorialStone,
    kDangoStall,     kVillageGate,   kClanHideout,
    kMeadow,         kForest,        kRoad,
    kDeadForest,     kHideoutHome,   kTrainingHall,
    kStatueHall,     kMistVillage,   kSnowPlain,
    kGorge,          kTower,         kHideoutEntrance,
    kDunhollowGate,  kFarewellEvent, kUnmaskingEvent,
    kAwakeningEvent,
};

/// Where the three boxes of garrow's errand lie, in the order in which he finds them.
inline constexpr std::array kBoxPlaces{kClanHideout, kOffice, kForest};

/// One screen of the plane, and the names by which the scene and the rules know its parts.
struct Screen {
  std::string routine;  ///< What opens it, and so the name of its opening clip.
  Vec2 position;
  std::string fade;  ///< Its clip player.

  std::string FigureList() const;   ///< "character_velmora3"
  std::string CaptionList() const;  ///< "text_velmora3"
};

Screen HubScreen(Place place);
Screen DialogueScreen(Place place);
Screen MapScreen(std::size_t number);
Screen ActionScreen(std::size_t number);
Screen ShopScreen(std::size_t number);
Screen FightScreen();

std::string SpeakerLabelName(Place place);  ///< "nameVelmora[3]"
std::string LineLabelName(Place place);     ///< "dialogVelmora[3]"
std::string WayOutName(Place place);

// These two have no clips.
inline constexpr Vec2 kLanguageScreenPosition{0, 1000};
inline constexpr Vec2 kVideoScreenPosition{0, 3000};

}  // namespace velmora
