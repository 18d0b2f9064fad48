// Where each way out leads. The first row that matches decides; with none, nothing happens.

#include <array>
#include <utility>

#include "app/condition.h"
#include "app/game.h"

namespace velmora {
namespace {

struct Route {
  Condition when;
  Routine opens;
};
using Routes = std::vector<Route>;

const std::vector<std::string_view> kAnyone;
const std::vector<std::string_view> kOrganisation{"garrow", "thulbor", "voskar"};
// Unlike Side::kVillage in the roster, this leaves out "feldor", so the kTeam rows do not cover
// that character, whose own rows at the gate are both for "past".
const std::vector<std::string_view> kTeam{"tavor", "belvin", "mirela", "dorvan"};

// The kOrganisation row has to stand above the kAnyone row for the same period. "garrow" in
// "present" thus gets Morvane0; with the two swapped, Velmora0 would win first.
const Routes kHomeRoutes{
    {{kAnyone, "past"}, &Game::Velmora0},
    {{kOrganisation, "present"}, &Game::Morvane0},
    {{kAnyone, "present"}, &Game::Velmora0},
};

const Routes kMapRoutes{
    {{kAnyone, "past"}, &Game::Map1},
    {{kOrganisation, "present"}, &Game::Map4},
    {{kAnyone, "present"}, &Game::Map0},
};

// Whoever has a scene due at the gate stops there.
const Routes kGateRoutes{
    {{{"feldor"}, "past", Is(&Save::quest_feldor, 10)}, &Game::Velmora7},
    {{{"dorvan", "feldor", "garrow", "voskar"}, "past"}, &Game::Map3},
    {{{"tavor"}, "present", Is(&Save::quest_tavor, 10)}, &Game::Velmora7},
    {{{"belvin"}, "present", Is(&Save::quest_belvin, 10)}, &Game::Velmora7},
    {{{"mirela"}, "present", Is(&Save::quest_mirela, 10)}, &Game::Velmora7},
    {{{"dorvan"}, "present", Is(&Save::quest_dorvan, 10)}, &Game::Velmora7},
    {{kTeam, "present"}, &Game::Map2},
    {{{"thulbor"}, "present", Is(&Save::quest_thulbor, 2)}, &Game::Morvane7},
    {{{"voskar"}, "present", Is(&Save::quest_voskar, 7)}, &Game::Morvane7},
    {{kOrganisation, "present"}, &Game::Map5},
};

const Routes kDunhollowRoutes{
    {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 2)}, &Game::Morvane8},
    {{kOrganisation}, &Game::Map6},
};

// The second row leads to another handler, which consults its own table: "voskar" in "present"
// with quest_voskar at 2 goes on through Dunho_handler to Morvane8.
const Routes kWantedBookRoutes{
    {{kAnyone, "past"}, &Game::Map1},
    {{kOrganisation, "present"}, &Game::Dunho_handler},
    {{kAnyone, "present"}, &Game::Map0},
};

const Routes kOuterMapRoutes{
    {{kAnyone, "past"}, &Game::Map3},
    {{kTeam, "present"}, &Game::Map2},
    {{kOrganisation, "present"}, &Game::Map5},
};

const Routes kPresentRoutes{
    {{{"dorvan"}}, &Game::Velmora0},
    {{{"garrow", "voskar"}}, &Game::Morvane0},
};

// The route is picked from the state as it stands before the call. It points into a constant
// table, so it stays valid whatever the routine changes.
void Follow(const Routes& routes, Game& game) {
  if (const Route* route = FirstMatch(routes, game.state())) (game.*route->opens)();
}

// Ties a handler to the table that its body passes to Follow. The two must name the same table, or
// Destination would report another place than the handler opens.
struct WayOut {
  Routine handler;
  const Routes* routes;
};

const std::array<WayOut, 7> kWaysOut{{
    {&Game::Home_handler, &kHomeRoutes},
    {&Game::Map_handler, &kMapRoutes},
    {&Game::Gate_handler, &kGateRoutes},
    {&Game::Dunho_handler, &kDunhollowRoutes},
    {&Game::Bingo_handler, &kWantedBookRoutes},
    {&Game::MapGate_handler, &kOuterMapRoutes},
    {&Game::Present, &kPresentRoutes},
}};

/// What hands over to one routine, whatever the story.
const std::array<std::pair<Routine, Routine>, 6> kHandOvers{{
    {&Game::Past, &Game::Velmora0},
    {&Game::Lang_Rus, &Game::Velmora2_quest},
    {&Game::Lang_Eng, &Game::Velmora2_quest},
    {&Game::Lang_Portu, &Game::Velmora2_quest},
    {&Game::Lang_Spa, &Game::Velmora2_quest},
    {&Game::Lang_Fra, &Game::Velmora2_quest},
}};

}  // namespace

// Tells where a routine would lead without running it. A routine in neither table is its own
// destination; a way out with no matching row gives null. It looks one step ahead only: for
// Bingo_handler the answer can be Dunho_handler, not what that opens in turn.
Routine Game::Destination(Routine routine) const {
  for (const auto& [from, to] : kHandOvers) {
    if (from == routine) return to;
  }
  for (const auto& [handler, routes] : kWaysOut) {
    if (handler != routine) continue;
    const Route* route = FirstMatch(*routes, state_);
    return route == nullptr ? nullptr : route->opens;
  }
  return routine;
}

void Game::Home_handler() { Follow(kHomeRoutes, *this); }

void Game::Map_handler() { Follow(kMapRoutes, *this); }

void Game::Gate_handler() { Follow(kGateRoutes, *this); }

void Game::Dunho_handler() { Follow(kDunhollowRoutes, *this); }

void Game::Bingo_handler() { Follow(kWantedBookRoutes, *this); }

void Game::MapGate_handler() { Follow(kOuterMapRoutes, *this); }

void Game::Past() {
  Store(&Save::period, "past");
  Velmora0();
}

// The rows followed here name no period, so Destination gives the same answer before "present" is
// stored as Follow does after it.
void Game::Present() {
  Store(&Save::period, "present");
  Follow(kPresentRoutes, *this);
}

}  // namespace velmora
