#include "story/script.h"

namespace velmora {

void Game::Velmora5_quest() { Perform(kMemorialStone, std::nullopt); }

}  // namespace velmora
