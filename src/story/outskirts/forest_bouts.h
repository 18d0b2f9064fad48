#pragma once

#include <optional>

#include "app/game_state.h"
#include "story/episode.h"

namespace velmora {

/// Belvin's series of bouts; once it is over he has nothing to do in the forest.
std::optional<Episode> BoutWithTrevik(const GameState& state);
/// The same for feldor.
std::optional<Episode> BoutWithBrondel(const GameState& state);

}  // namespace velmora
