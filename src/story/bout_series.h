#pragma once

#include <optional>

#include "app/game_state.h"
#include "fight/rivals.h"
#include "story/episode.h"

namespace velmora {

/// What is said around one bout of a series.
struct BoutScenes {
  Dialogue opening;
  Dialogue refusal;  ///< In place of the opening, while the player is too weak.
  Dialogue won;
  Dialogue lost;
};

/// The bout that is due, counted from 1; nothing once the series is over.
std::optional<int> DueBout(const Rival& rival, const Save& state);

/// Tells the bout that is due: its refusal, its opening and fight, or its outcome. A lost bout is
/// offered again at the next visit. With no bout due the screen stays empty.
std::optional<Episode> BoutEpisode(const Rival& rival, const BoutScenes& scenes,
                                   const GameState& state, Routine exit);

}  // namespace velmora
