#include "story/script.h"

namespace velmora {

void Game::Morvane2_quest() { Perform(kStatueHall, std::nullopt); }

}  // namespace velmora
