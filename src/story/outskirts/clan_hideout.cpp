#include "story/script.h"

namespace velmora {

void Game::Gate0_quest() { Perform(kClanHideout, std::nullopt); }

}  // namespace velmora
