#pragma once

#include <array>
#include <string_view>

#include "app/save.h"

namespace velmora {

enum class Side { kVillage, kOrganisation };

/// A character that the player can be.
struct Playable {
  std::string_view key;  ///< The value of `player`, and the name of the character's picture list.
  Counter quest;
  Counter power;
  bool Save::*status;
  int power_cap;
  int price;
  std::string_view period;  ///< Where choosing the character starts.
  Side side;
};

// clang-format off
/// In the order of the character selection and the shop.
inline constexpr std::array<Playable, 8> kRoster{{
    {"tavor",   &Save::quest_tavor,   &Save::power_tavor,   &Save::status_tavor,    7, 1000, "present", Side::kVillage},
    {"belvin",  &Save::quest_belvin,  &Save::power_belvin,  &Save::status_belvin,   7, 2000, "present", Side::kVillage},
    {"mirela",  &Save::quest_mirela,  &Save::power_mirela,  &Save::status_mirela,   7, 1000, "present", Side::kVillage},
    {"dorvan",  &Save::quest_dorvan,  &Save::power_dorvan,  &Save::status_dorvan,  13, 3000, "present", Side::kVillage},
    {"feldor",  &Save::quest_feldor,  &Save::power_feldor,  &Save::status_feldor,  13, 4000, "past",    Side::kVillage},
    {"garrow",  &Save::quest_garrow,  &Save::power_garrow,  &Save::status_garrow,   7, 3000, "present", Side::kOrganisation},
    {"voskar",  &Save::quest_voskar,  &Save::power_voskar,  &Save::status_voskar,  13, 5000, "present", Side::kOrganisation},
    {"thulbor", &Save::quest_thulbor, &Save::power_thulbor, &Save::status_thulbor, 13, 4000, "present", Side::kOrganisation},
}};
// clang-format on

/// Null for "team7", and for any other key that is no single character.
constexpr const Playable* FindPlayable(std::string_view key) {
  for (const Playable& playable : kRoster) {
    if (playable.key == key) return &playable;
  }
  return nullptr;
}

}  // namespace velmora
