#include "story/script.h"

namespace velmora {

void Game::Event2() { Perform(kAwakeningEvent, std::nullopt); }

}  // namespace velmora
