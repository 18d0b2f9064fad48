#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/player.h"

namespace velmora {

/// One line as it appeared on the screen.
struct ShownLine {
  std::string name;
  std::string text;
  std::string portraits;  ///< By slot: "tavor[1] - dorvan[2]", with "-" for a blank one.
  std::string clip;       ///< Empty if it started none.
};

/// Calls a dialogue screen's routine, then taps on until the ending has run. Returns the lines
/// shown, none if the screen is empty. Fails the test if a line does not fit or is not spoken by
/// anyone.
std::vector<ShownLine> Tell(Player& player, Place place);

/// One branch of a dialogue screen. States are written as in state_text.h.
struct QuestCase {
  std::string_view given;  ///< On top of a new game.
  int lines;
  /// Everything that differs afterwards, in the working state and (if saved) in the record alike.
  std::string_view changes;
  std::string_view exit;  ///< The screen in view afterwards.
};

/// The branch that gives the empty screen.
constexpr QuestCase Empty(std::string_view given) { return {given, 0, "", ""}; }

/// Tells every case in all five languages.
void ExpectQuest(Place place, const std::vector<QuestCase>& cases);

}  // namespace velmora
