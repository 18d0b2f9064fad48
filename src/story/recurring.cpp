/*
 * Finds which actor the current player is on a given screen and builds the one-line episode for a
 * player with no business there. The lookups compare a player's list with the saved one and return
 * an empty optional when nobody matches. NothingToDo turns that into no episode, and Perform then
 * leaves the screen without dialogue.
 */
#include "story/recurring.h"

#include "story/speakers.h"

namespace velmora {
namespace {

constexpr Text kNothingToDo{.rus = "(Мне здесь нечего делать...)",
                            .eng = "(I have nothing to do here...)",
                            .portu = "(Não tenho nada para fazer aqui...)",
                            .spa = "(No tengo nada que hacer aquí...)",
                            .fra = "(Je n'ai rien à faire ici...)"};

std::optional<Actor> PlayerAmong(std::initializer_list<Actor> actors, const Save& state) {
  for (const Actor& actor : actors) {
    if (actor.list == state.player) return actor;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Actor> PlayerInVillage(const Save& state) {
  // One saved player stands for two actors here, so the period decides: "past" gives kYoungDorvan,
  // "present" gives kDorvan. Both checks are needed because neither actor is in the list below.
  if (state.period == "present" && state.player == kDorvan.list) return kDorvan;
  if (state.period == "past" && state.player == kDorvan.list) return kYoungDorvan;
  return PlayerAmong({kTavor, kBelvin, kMirela, kFeldor, kYoungGarrow, kYoungVoskar}, state);
}

std::optional<Actor> PlayerInOrganisation(const Save& state) {
  return PlayerAmong({kNilo, kThulbor, kVoskar}, state);
}

std::optional<Episode> NothingToDo(const std::optional<Actor>& player, Routine exit) {
  if (!player) return std::nullopt;
  return Episode{{.stage = {{0, *player}}, .lines = {{*player, kNothingToDo}}}, LeaveBy(exit)};
}

}  // namespace velmora
