#include "story/script.h"

namespace velmora {

void Game::Morvane1_quest() { Perform(kTrainingHall, std::nullopt); }

}  // namespace velmora
