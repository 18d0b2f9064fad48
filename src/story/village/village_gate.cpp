#include "story/script.h"

namespace velmora {

void Game::Velmora7_quest() { Perform(kVillageGate, std::nullopt); }

}  // namespace velmora
