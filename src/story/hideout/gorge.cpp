#include "story/script.h"

namespace velmora {

void Game::Morvane5_quest() { Perform(kGorge, std::nullopt); }

}  // namespace velmora
