// The village square, where tavor, mirela and dorvan each have a story of their own.

#include "story/village/square.h"

#include "story/script.h"

namespace velmora {
namespace {

std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "tavor") return DisguiseLessonEpisode(state);
  if (state.player == "belvin") return NothingToDo(kBelvin, &Game::Map_handler);
  if (state.player == "mirela") return BouquetEpisode(state);
  if (state.player == "dorvan") return BrummBoutEpisode(state);
  return std::nullopt;
}

}  // namespace

void Game::Velmora4_quest() { Perform(kSquare, ChooseEpisode(state_)); }

}  // namespace velmora
