#pragma once

// The three stories of the square. Each gives nothing where the screen is to stay empty.

#include <optional>

#include "app/game_state.h"
#include "story/episode.h"

namespace velmora {

/// Tavor teaches jessivar a disguise.
std::optional<Episode> DisguiseLessonEpisode(const GameState& state);
/// Mirela fetches flowers for kasmire.
std::optional<Episode> BouquetEpisode(const GameState& state);
/// Dorvan's bouts with brumm.
std::optional<Episode> BrummBoutEpisode(const GameState& state);

}  // namespace velmora
