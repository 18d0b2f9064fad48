/*
 * Lists the game's screens, each with the settings that fill it and the routine that opens it.
 * Tour starts with the screens written out by hand, then turns each row of the table of places
 * into a hub and a dialogue screen, and ends with those that run on. Show applies a sight's
 * settings before it calls the routine, which draws from the state it finds.
 */
#include "support/tour.h"

#include <string_view>

#include "scene/routines.h"

namespace velmora {
namespace {

// Settings for the screens of one place. An empty in_dialogue means that at_hub serves for both.
struct Visit {
  Place place;
  std::string_view at_hub;
  std::string_view in_dialogue{};  ///< If it differs.
};

// A row names what its place needs, and other settings may still hold what an earlier sight gave
// them. Show resets next, story and period each time, so a row set in the past has to say so.
constexpr auto kVisits = std::to_array<Visit>({
    {kHome, "player=tavor", "player=feldor period=past quest_feldor=0"},
    {kOffice, "player=tavor quest_tavor=2"},
    {kTrainingGround, "player=tavor quest_tavor=0"},
    {kNoodleShop, "player=mirela"},
    {kSquare, "player=dorvan"},
    {kMemorialStone, "player=dorvan quest_dorvan=1"},
    {kDangoStall, "player=garrow period=past quest_garrow=1"},
    {kVillageGate, "player=dorvan quest_dorvan=10 quest_tavor=10 quest_belvin=10 quest_mirela=10"},
    {kClanHideout, "player=voskar period=past quest_voskar=10"},
    {kMeadow, "player=mirela quest_mirela=1"},
    {kForest, "player=belvin"},
    {kRoad, "player=tavor quest_dorvan=11"},
    {kDeadForest, "player=feldor period=past"},
    {kHideoutHome, "player=thulbor", "player=voskar quest_voskar=0"},
    {kTrainingHall, "player=thulbor quest_thulbor=0"},
    {kStatueHall, "player=voskar quest_voskar=4"},
    {kMistVillage, "player=garrow quest_garrow=4"},
    {kSnowPlain, "player=thulbor bingo_grendo=3"},
    {kGorge, "player=thulbor quest_thulbor=3"},
    {kTower, "player=garrow"},
    {kHideoutEntrance, "player=voskar quest_voskar=7"},
    {kDunhollowGate, "player=voskar quest_voskar=2"},
    {kFarewellEvent, "player=voskar"},
    {kUnmaskingEvent, "player=garrow"},
    {kAwakeningEvent, "player=voskar"},
});

}  // namespace

void Sight::Show(Player& player) const {
  // The sight's own words come last so that they win: "period=past" replaces the "period=present"
  // before it.
  player.Given("next=0 story=none period=present " + given);
  open(player.game());
  player.Wait(Session::kFrameSeconds);
}

std::vector<Sight> Tour() {
  std::vector<Sight> tour{
      {"Lang", "", &Game::Lang},
      {"Action0", "player=tavor", &Game::Action0},
      {"Action1", "bingo_pelham=3", &Game::Action1},
      {"Action3", "player=garrow power_garrow=5", &Game::Action3},
      {"Action5", "", &Game::Action5},
      {"Action6", "level=normal", &Game::Action6},
      {"Action7", "", &Game::Action7},
      {"Shop0", "", &Game::Shop0},
      {"Shop1", "", &Game::Shop1},
      {"Shop2", "", &Game::Shop2},
      {"Map0", "player=dorvan", &Game::Map0},
      {"Map1", "player=dorvan period=past", &Game::Map1},
      {"Map2", "player=mirela quest_mirela=11", &Game::Map2},
      {"Map3", "player=feldor period=past quest_feldor=11", &Game::Map3},
      {"Map4", "player=garrow", &Game::Map4},
      {"Map5", "player=voskar", &Game::Map5},
      {"Map6", "player=thulbor", &Game::Map6},
  };
  // The routine's name serves both as the sight's title and as the key by which the function to
  // call is found.
  const auto add = [&tour](const Screen& screen, std::string_view given) {
    tour.push_back({screen.routine, std::string(given), FindRoutine(screen.routine)});
  };
  for (const auto& [place, at_hub, in_dialogue] : kVisits) {
    // An event has no hub screen, so kFarewellEvent adds one sight where kHome adds two.
    if (place.area != Area::kEvent) add(HubScreen(place), at_hub);
    add(DialogueScreen(place), in_dialogue.empty() ? at_hub : in_dialogue);
  }
  // Last, since these run on and move the camera when their time is up.
  tour.push_back({"Fight", "player=team7 enemy=dorvan combo=5", &Game::Print});
  tour.push_back({"Action2", "player=mirela", &Game::Action2});
  tour.push_back({"Result", "player=team7 enemy=dorvan", &Game::Result});
  return tour;
}

}  // namespace velmora
