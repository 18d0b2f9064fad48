#include "story/script.h"

namespace velmora {

void Game::Velmora1_quest() { Perform(kOffice, std::nullopt); }

}  // namespace velmora
