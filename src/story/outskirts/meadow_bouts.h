#pragma once

#include <optional>

#include "app/game_state.h"
#include "story/episode.h"

namespace velmora {

/// Tavor's series of bouts; once it is over he has nothing to do in the meadow.
std::optional<Episode> BoutWithPelham(const GameState& state);

}  // namespace velmora
