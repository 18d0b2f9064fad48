#pragma once

namespace velmora {

class Game;

/// One of the controller's routines, such as `&Game::Map_handler`.
using Routine = void (Game::*)();

}  // namespace velmora
