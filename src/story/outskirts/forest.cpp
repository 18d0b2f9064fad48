// The forest, where two rivals wait and the last of the stolen boxes lies.

#include "story/outskirts/forest_bouts.h"
#include "story/script.h"

namespace velmora {
namespace {

// Sends belvin and feldor to their bouts, shows garrow the last box, and gives other players
// NothingToDo; Gate2_quest passes the chosen episode to Perform.
const Dialogue kLastBox{.stage = {{0, kYoungGarrow}},
                        .lines = {
                            {kYoungGarrow,
                             {.rus = "(Остался последний ящик...)",
                              .eng = "(The last box is left...)",
                              .portu = "(A última caixa permaneceu...)",
                              .spa = "(Queda el último cajón...)",
                              .fra = "(La dernière case reste...)"},
                             {.shows_box = true}},
                        }};

std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "belvin") return BoutWithTrevik(state);
  if (state.player == "feldor") return BoutWithBrondel(state);
  // Garrow needs quest 2 and a box count of 2 here; with 0 or 1 he falls through to NothingToDo
  // like players without a case of their own.
  if (state.player == "garrow" && state.quest_garrow == 2 && state.garrow_box == 2) {
    return Episode{kLastBox, ToGate()};
  }
  return NothingToDo(PlayerInVillage(state), &Game::Gate_handler);
}

}  // namespace

void Game::Gate2_quest() { Perform(kForest, ChooseEpisode(state_)); }

}  // namespace velmora
