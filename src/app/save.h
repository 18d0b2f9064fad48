#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

/// The settings and progress that outlive a run, with the values of a new game.
struct Save {
  std::string lang = "none";
  std::string level = "easy";
  std::string player = "tavor";

  int money = 800;
  int money_bank = 200;

  // Bouts won against each rival, and one more once the bounty is claimed.
  int bingo_pelham = 0;
  int bingo_trevik = 0;
  int bingo_cassel = 0;
  int bingo_brumm = 0;
  int bingo_brondel = 0;
  int bingo_grendo = 0;

  // The step that each character's story has reached.
  int quest_tavor = 0;
  int quest_belvin = 0;
  int quest_mirela = 0;
  int quest_dorvan = 0;
  int quest_feldor = 0;
  int quest_garrow = 0;
  int quest_thulbor = 0;
  int quest_voskar = 0;

  // Whether the character is owned.
  bool status_tavor = true;
  bool status_belvin = false;
  bool status_mirela = false;
  bool status_dorvan = false;
  bool status_garrow = false;
  bool status_feldor = false;
  bool status_thulbor = false;
  bool status_voskar = false;

  // Training levels.
  int power_tavor = 3;
  int power_belvin = 3;
  int power_mirela = 3;
  int power_dorvan = 5;
  int power_feldor = 5;
  int power_garrow = 3;
  int power_thulbor = 5;
  int power_voskar = 5;

  std::string period = "present";

  friend bool operator==(const Save&, const Save&) = default;
};

/// One of the record's numbers, such as `&Save::quest_tavor`.
using Counter = int Save::*;

inline constexpr std::array<std::string_view, 3> kLevelKeys{"easy", "normal", "hard"};
inline constexpr std::array<std::string_view, 2> kPeriodKeys{"present", "past"};

/// The text of the save file: one compact JSON object, its keys in the order of declaration.
std::string ToJson(const Save& save);

/// A missing key keeps its default and an unknown one is ignored. Throws std::runtime_error on
/// anything but a JSON object whose known keys have values of their own type.
Save FromJson(std::string_view text);

}  // namespace velmora
