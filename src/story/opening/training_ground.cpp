#include "story/script.h"

namespace velmora {

void Game::Velmora2_quest() { Perform(kTrainingGround, std::nullopt); }

}  // namespace velmora
