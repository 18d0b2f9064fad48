#include "story/script.h"

namespace velmora {

void Game::Gate1_quest() { Perform(kMeadow, std::nullopt); }

}  // namespace velmora
