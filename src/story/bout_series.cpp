/*
 * Picks what to tell of a rival's series: the number of bouts won gives the due bout, power
 * decides whether it is refused, and the pending story outcome selects the dialogue.
 */
#include "story/bout_series.h"

#include "fight/fight_table.h"

namespace velmora {
namespace {

bool IsStrongEnough(const Rival& rival, int bout, int power) {
  if (bout == 1) return true;
  // Bout 1 has no gate, so bout 2 reads gates[0]. The last bout takes exactly its gate, the ones
  // between at least theirs.
  const int gate = rival.gates.at(static_cast<std::size_t>(bout - 2));
  return bout == rival.bouts ? power == gate : power >= gate;
}

}  // namespace

std::optional<int> DueBout(const Rival& rival, const Save& state) {
  const int won = state.*rival.bouts_won;
  if (won < 0 || won >= rival.bouts) return std::nullopt;
  return won + 1;
}

std::optional<Episode> BoutEpisode(const Rival& rival, const BoutScenes& scenes,
                                   const GameState& state, Routine exit) {
  const std::optional<int> bout = DueBout(rival, state);
  const FightRow* fight = FindFight(state, rival.key);
  if (!bout || fight == nullptr) return std::nullopt;

  if (!IsStrongEnough(rival, *bout, state.*rival.power)) {
    return Episode{scenes.refusal, LeaveBy(exit)};
  }
  // A win stores the bout's own number as the new count: with 1 won, bout 2 is due and winning it
  // stores 2.
  return AroundFight{.before = {scenes.opening, FightAgainst(rival.key, fight->signs)},
                     .lost = {scenes.lost, LeaveBy(exit)},
                     .won = {scenes.won, LeaveBy(exit).Storing(rival.bouts_won, *bout)}}
      .Choose(state.story);
}

}  // namespace velmora
