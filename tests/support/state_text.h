#pragma once

// Game state written as "player=tavor quest_tavor=4 story=win1", to keep test tables short. The
// keys are the save file's, and next, story, enemy, combo, garrow_box and mirela_flower.

#include <string>
#include <string_view>

#include "app/game_state.h"

namespace velmora {

/// Throws on a key that it does not know.
void Assign(GameState& state, std::string_view settings);

/// The settings that turn one state into the other, sorted by key.
std::string Differences(const GameState& before, const GameState& after);

/// The same settings, sorted by key.
std::string Sorted(std::string_view settings);

}  // namespace velmora
