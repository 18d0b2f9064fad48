#include "story/script.h"

namespace velmora {

void Game::Morvane6_quest() { Perform(kTower, std::nullopt); }

}  // namespace velmora
