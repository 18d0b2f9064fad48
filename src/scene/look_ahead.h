#pragma once

#include "app/game.h"
#include "platform/stage.h"

namespace velmora {

/// Tells the stage what a tap may bring on next: the screens that the buttons in view lead to, and
/// on the fight screen both of the fight's videos, won and lost.
void LookAhead(Stage& stage, const Game& game);

}  // namespace velmora
