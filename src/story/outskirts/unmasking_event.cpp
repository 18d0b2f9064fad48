#include "story/script.h"

namespace velmora {

void Game::Event1() { Perform(kUnmaskingEvent, std::nullopt); }

}  // namespace velmora
