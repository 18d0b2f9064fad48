#include "story/script.h"

namespace velmora {

void Game::Morvane4_quest() { Perform(kSnowPlain, std::nullopt); }

}  // namespace velmora
