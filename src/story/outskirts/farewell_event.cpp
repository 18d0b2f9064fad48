#include "story/script.h"

namespace velmora {

void Game::Event0() { Perform(kFarewellEvent, std::nullopt); }

}  // namespace velmora
