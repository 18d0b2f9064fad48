/*
 * Performs the road without an episode, which leaves its way out shown.
 */
#include "story/script.h"

namespace velmora {

void Game::Gate3_quest() { Perform(kRoad, std::nullopt); }

}  // namespace velmora
