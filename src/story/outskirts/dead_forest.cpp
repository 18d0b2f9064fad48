#include "story/script.h"

namespace velmora {

void Game::Gate4_quest() { Perform(kDeadForest, std::nullopt); }

}  // namespace velmora
