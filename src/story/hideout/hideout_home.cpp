#include "story/script.h"

namespace velmora {

void Game::Morvane0_quest() { Perform(kHideoutHome, std::nullopt); }

}  // namespace velmora
