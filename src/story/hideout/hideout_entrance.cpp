#include "story/script.h"

namespace velmora {

void Game::Morvane7_quest() { Perform(kHideoutEntrance, std::nullopt); }

}  // namespace velmora
