#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

namespace velmora {

/// One way to fill one screen.
struct Sight {
  std::string screen;
  std::string given;  ///< See state_text.h.
  std::function<void(Game&)> open;

  /// Opens the screen, and leaves its opening clip at the start.
  void Show(Player& player) const;
};

/// Every screen of the game once, each as full as it gets.
std::vector<Sight> Tour();

}  // namespace velmora
