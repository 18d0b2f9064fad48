#include "story/script.h"

namespace velmora {

void Game::Morvane8_quest() { Perform(kDunhollowGate, std::nullopt); }

}  // namespace velmora
