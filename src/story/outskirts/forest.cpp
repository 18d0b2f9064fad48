#include "story/script.h"

namespace velmora {

void Game::Gate2_quest() { Perform(kForest, std::nullopt); }

}  // namespace velmora
