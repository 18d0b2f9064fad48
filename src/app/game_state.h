#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/save.h"

namespace velmora {

/// Sixty seconds from every launch and every grant until an advertisement can be asked for again.
struct CoolDown {
  float float_timer = 60;
  int int_timer = 0;  ///< Whole seconds left, as of the start of the frame; 0 means available.

  void Restart() { *this = {.float_timer = 60, .int_timer = 60}; }
};

/// One tap of a fight, as the fight judged it.
struct SignMade {
  int sign;
  bool right;
};

/// The working state of a run, with its values at launch. The part inherited from `Save` is the
/// working twin of the saved record.
struct GameState : Save {
  int next = 0;           ///< The step of the running dialogue, on whichever screen.
  int opt = 0;            ///< The character on show in the selection and the shop.
  int opt_bingo = 0;      ///< The page of the wanted book.
  int mirela_flower = 0;  ///< Flowers found in the running search.
  int garrow_box = 0;     ///< Stolen boxes found.
  int click_bank = 0;     ///< The piggy bank's next frame.

  /// The opponent of the next fight, or a cut-scene to be shown in place of its result.
  std::string enemy;
  /// A fight's outcome on its way back to the scene: "win" or "lose" while its video plays, then
  /// "win1", "lose1" or "end", and "none" again once the scene has dealt with it.
  std::string story = "none";
  int combo = 0;                     ///< Signs in the fight, 3 or 5.
  std::array<int, 5> combination{};  ///< The signs drawn, of which three use only the middle.
  int hand = 0;                      ///< The sign last tapped.
  int click = 0;                     ///< Signs tapped so far.
  int right = 0;                     ///< Of those, the ones that were right.
  /// The taps of the fight in the order made, for its video; none from its start until the first
  /// tap, and none again once its outcome has gone back to the scene.
  std::vector<SignMade> signs_made;

  CoolDown timer_jutsu;  ///< Of training.
  CoolDown timer_money;  ///< Of the coin advertisement and the piggy bank alike.
};

}  // namespace velmora
