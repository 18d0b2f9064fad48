/*
 * Checks which screen a routine leads to for a given character, quest step and saved period, and
 * where the side screens lie and which buttons they show. The first two tests share a helper that
 * enters the settings, runs a routine found by name and reads the screen's name. The first also
 * demands that trying the ways leaves the state unchanged, while the second expects the period to
 * be saved. The last calls routines through member pointers and compares camera, clip and buttons.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "scene/routines.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The order sets the columns of the table below: in "Velmora0 Map0 Map2 - Map0 Map2" the dash
// belongs to Dunho_handler, the fourth.
constexpr auto kWays =
    std::to_array<std::string_view>({"Home_handler", "Map_handler", "Gate_handler", "Dunho_handler",
                                     "Bingo_handler", "MapGate_handler"});

/// The screen that the routine opens from the settings, or "-" if it opens none.
std::string Destination(Player& player, std::string_view routine) {
  // Entered afresh on each call, because an earlier one may have left another screen, whose name
  // would pass for the destination of a routine that opens none. A routine leading to the settings
  // themselves would also give "-".
  player.game().Action6();
  (player.game().*FindRoutine(routine))();
  return player.ScreenName() == "Action6" ? "-" : player.ScreenName();
}

// For Gate_handler the character's own quest counts: quest_tavor=10 takes tavor to Velmora7 but
// belvin to Map2. The period is matched by case, so "Past" is not "past": dorvan then gets six
// dashes, and garrow only Map6, through Dunho_handler.
TEST(Navigation, LeadsEachCharacterToTheirOwnSideAndPeriod) {
  struct Case {
    std::string_view given;
    std::string_view destinations;  ///< In the order of `kWays`.
  };
  // clang-format off
  const std::vector<Case> cases{
      {"player=tavor",                                "Velmora0 Map0 Map2 - Map0 Map2"},
      {"player=tavor quest_tavor=10",                 "Velmora0 Map0 Velmora7 - Map0 Map2"},
      {"player=tavor quest_tavor=11 quest_belvin=10", "Velmora0 Map0 Map2 - Map0 Map2"},
      {"player=belvin quest_tavor=10",                "Velmora0 Map0 Map2 - Map0 Map2"},
      {"player=belvin quest_belvin=10",               "Velmora0 Map0 Velmora7 - Map0 Map2"},
      {"player=mirela quest_mirela=11",               "Velmora0 Map0 Map2 - Map0 Map2"},
      {"player=mirela quest_mirela=10",               "Velmora0 Map0 Velmora7 - Map0 Map2"},
      {"player=dorvan quest_dorvan=11",               "Velmora0 Map0 Map2 - Map0 Map2"},
      {"player=dorvan quest_dorvan=10",               "Velmora0 Map0 Velmora7 - Map0 Map2"},
      {"player=feldor quest_feldor=10",               "Velmora0 Map0 - - Map0 -"},
      {"player=team7",                                "Velmora0 Map0 - - Map0 -"},
      {"player=garrow quest_voskar=2",                "Morvane0 Map4 Map5 Map6 Map6 Map5"},
      {"player=thulbor quest_thulbor=2",              "Morvane0 Map4 Morvane7 Map6 Map6 Map5"},
      {"player=thulbor quest_thulbor=3",              "Morvane0 Map4 Map5 Map6 Map6 Map5"},
      {"player=voskar quest_voskar=2",                "Morvane0 Map4 Map5 Morvane8 Morvane8 Map5"},
      {"player=voskar quest_voskar=3",                "Morvane0 Map4 Map5 Map6 Map6 Map5"},
      {"player=voskar quest_voskar=7",                "Morvane0 Map4 Morvane7 Map6 Map6 Map5"},

      {"period=past player=tavor quest_tavor=10",     "Velmora0 Map1 - - Map1 Map3"},
      {"period=past player=dorvan quest_dorvan=10",   "Velmora0 Map1 Map3 - Map1 Map3"},
      {"period=past player=feldor quest_feldor=10",   "Velmora0 Map1 Velmora7 - Map1 Map3"},
      {"period=past player=feldor quest_feldor=11",   "Velmora0 Map1 Map3 - Map1 Map3"},
      {"period=past player=garrow",                   "Velmora0 Map1 Map3 Map6 Map1 Map3"},
      {"period=past player=thulbor quest_thulbor=2",  "Velmora0 Map1 - Map6 Map1 Map3"},
      {"period=past player=voskar quest_voskar=2",    "Velmora0 Map1 Map3 Morvane8 Map1 Map3"},
      {"period=past player=voskar quest_voskar=7",    "Velmora0 Map1 Map3 Map6 Map1 Map3"},

      {"period=Past player=dorvan",                   "- - - - - -"},
      {"period=Past player=garrow",                   "- - - Map6 - -"},
  };
  // clang-format on
  for (const auto& [given, expected] : cases) {
    Player player;
    player.Given(given);
    // Taken before the six ways are tried on the same player, so a change made by any one of them
    // shows up at the end.
    const GameState before = player.state();
    std::vector<std::string> destinations;
    for (const std::string_view way : kWays) destinations.push_back(Destination(player, way));
    EXPECT_EQ(fmt::to_string(fmt::join(destinations, " ")), expected) << given;
    EXPECT_EQ(Differences(before, player.state()), "") << given;
  }
}

TEST(Navigation, PastAndPresentSaveThePeriodAndGoHome) {
  // A dash stands for the screen alone: for feldor, thulbor and tavor Present opens none, yet the
  // period must still become "present".
  const std::vector<std::pair<std::string, std::string>> homes_in_the_present{
      {"dorvan", "Velmora0"}, {"garrow", "Morvane0"}, {"voskar", "Morvane0"},
      {"feldor", "-"},        {"thulbor", "-"},       {"tavor", "-"}};
  for (const auto& [character, home] : homes_in_the_present) {
    SCOPED_TRACE(character);
    Player player;
    player.Given("quest_feldor=1 quest_voskar=1 player=" + character);
    // Past goes first so that Present has a "past" to replace; otherwise the last check could pass
    // on a period that was there already.
    EXPECT_EQ(Destination(player, "Past"), "Velmora0");
    EXPECT_EQ(player.game().sv().period, "past");
    EXPECT_EQ(Destination(player, "Present"), home);
    EXPECT_EQ(player.game().sv().period, "present");
  }
}

TEST(Navigation, TheSideScreensLieInTheirColumnsAndLeadBack) {
  struct Case {
    Routine open;
    std::string clip;
    Vec2 camera;
    std::string_view buttons;
  };
  // The Action screens share x -5000 and the shops x -3000, with y at -1000 times the number in
  // the name: Action6 is at -6000, Shop2 at -2000.
  const std::vector<Case> cases{
      {&Game::Action0, "Action0", {-5000, 0}, "Action0_left Action0_right Action0_character"},
      {&Game::Action1, "Action1", {-5000, -1000}, "Action1_left Action1_right Bingo_handler"},
      {&Game::Action2, "Action2", {-5000, -2000}, "Action2_flower"},
      {&Game::Action3, "Action3", {-5000, -3000}, "ShowAdJutsu Map_handler"},
      {&Game::Action5, "Action5", {-5000, -5000}, "Map_handler"},
      {&Game::Action6,
       "Action6",
       {-5000, -6000},
       "Setting_Rus Setting_Eng Setting_Portu Setting_Spa Setting_Fra Level_easy Level_normal "
       "Level_hard OpenSite OpenPage Map_handler"},
      {&Game::Action7, "Action7", {-5000, -7000}, "Button_ads RewardAdRus"},
      {&Game::Shop0, "Shop0", {-3000, 0}, "Shop0_buy Action0"},
      {&Game::Shop1, "Shop1", {-3000, -1000}, "ShowAdMoney Shop2 Home_handler"},
      {&Game::Shop2, "Shop2", {-3000, -2000}, "Shop2_click ShowAdBank Shop1"},
  };
  for (const auto& [open, clip, camera, buttons] : cases) {
    SCOPED_TRACE(clip);
    Player player;
    player.TakeClips();
    (player.game().*open)();
    EXPECT_EQ(player.stage().camera.position, camera);
    EXPECT_THAT(player.TakeClips(), ElementsAre(clip));
    // Both sides are sorted, so a row says which buttons are in view, not in what order.
    EXPECT_EQ(Sorted(fmt::to_string(fmt::join(player.ButtonsInView(), " "))), Sorted(buttons));
  }
}

}  // namespace
}  // namespace velmora
