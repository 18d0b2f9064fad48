#include "story/script.h"

namespace velmora {

void Game::Velmora6_quest() { Perform(kDangoStall, std::nullopt); }

}  // namespace velmora
