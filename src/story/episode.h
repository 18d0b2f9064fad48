#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/routine.h"
#include "app/save.h"
#include "story/dialogue.h"

namespace velmora {

/// What the tap after a dialogue's last line does. Start from one of the functions below.
struct Ending {
  struct Write {
    Counter counter;
    int value;
  };

  Routine exit;
  std::vector<Write> writes{};
  bool clears_story = false;
  std::string_view enemy{};
  int combo = 0;
  std::string_view player{};
  int next = 0;

  /// Records progress.
  Ending Storing(Counter counter, int value) &&;
  /// Marks the outcome of a fight or a search as dealt with.
  Ending ClearingStory() &&;
  /// Goes on as another player, for this run only.
  Ending PlayingAs(std::string_view key) &&;
  /// Leaves the step counter there instead of at 0, for a dialogue that a cut-scene interrupts.
  Ending ResumingAt(int step) &&;
};

/// Hands over to a routine. A screen's own routine goes straight on with its next episode.
Ending LeaveBy(Routine exit);
/// The three usual exits: `Map_handler`, `Gate_handler` and `Dunho_handler`.
Ending ToMap();
Ending ToGate();
Ending ToDunhollow();
/// Starts a fight, with no earlier outcome left pending.
Ending FightAgainst(std::string_view enemy, int signs);
/// Shows a cut-scene on the result-video screen.
Ending CutScene(std::string_view key);

/// What a quest screen has to tell in the present state. With no lines, it ends at once.
struct Episode {
  Dialogue dialogue;
  Ending ending;
  int first_step = 0;  ///< The value of `next` at its first line.
};

/// What a screen tells before a fight, and after either outcome.
struct AroundFight {
  Episode before;
  Episode lost;
  Episode won;

  /// The one that `story` calls for; telling an outcome clears it. Nothing while a result is
  /// pending.
  std::optional<Episode> Choose(std::string_view story) &&;
};

}  // namespace velmora
