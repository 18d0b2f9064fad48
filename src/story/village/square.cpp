#include "story/script.h"

namespace velmora {

void Game::Velmora4_quest() { Perform(kSquare, std::nullopt); }

}  // namespace velmora
