#include "story/script.h"

namespace velmora {

void Game::Morvane3_quest() { Perform(kMistVillage, std::nullopt); }

}  // namespace velmora
