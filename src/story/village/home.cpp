#include "story/script.h"

namespace velmora {

void Game::Velmora0_quest() { Perform(kHome, std::nullopt); }

}  // namespace velmora
