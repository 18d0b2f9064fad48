/*
 * Checks the office, where tavor, dorvan and feldor receive their missions and garrow finds a box.
 * Most of the outcomes are tables of states; the portraits and the box button are looked at on
 * live screens.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Office, Branches) {
  // dorvan's mission needs quest_dorvan=2 together with quest_tavor=10. A quest_tavor of 9 gives
  // the three waiting lines and 11 gives an empty screen. Taking the mission sets quest_dorvan to
  // 10, not 3, and feldor's likewise jumps from 4 to 10. In the past the same two values give
  // dorvan a single line.
  ExpectQuest(kOffice,
              {
                  {"player=tavor quest_tavor=2", 23, "quest_tavor=3", "Map0"},
                  {"player=tavor quest_tavor=1", 3, "", "Map0"},
                  {"player=tavor quest_tavor=3", 3, "", "Map0"},
                  {"player=belvin quest_tavor=2", 3, "", "Map0"},
                  {"player=mirela", 3, "", "Map0"},
                  {"player=dorvan quest_dorvan=1 quest_tavor=10", 3, "", "Map0"},
                  {"player=dorvan quest_dorvan=2 quest_tavor=9", 3, "", "Map0"},
                  {"player=dorvan quest_dorvan=2 quest_tavor=10", 7, "quest_dorvan=10", "Map0"},
                  Empty("player=dorvan quest_dorvan=2 quest_tavor=11"),
                  {"player=dorvan quest_dorvan=3 quest_tavor=11", 3, "", "Map0"},
                  {"player=dorvan period=past quest_dorvan=2 quest_tavor=10", 1, "", "Map1"},
                  Empty("player=dorvan period=never"),
                  {"player=feldor period=past quest_feldor=3", 3, "", "Map1"},
                  {"player=feldor period=past quest_feldor=4", 11, "quest_feldor=10", "Map1"},
                  {"player=feldor period=past quest_feldor=5", 3, "", "Map1"},
                  {"player=garrow period=past quest_garrow=2 garrow_box=1", 1, "", "Map1"},
                  {"player=garrow period=past", 1, "", "Map1"},
                  {"player=voskar", 1, "", "Map4"},
                  Empty("player=thulbor"),
              });
}

TEST(Office, JessivarBurstsInAndStays) {
  Player player;
  player.Given("quest_tavor=2");
  const std::vector<ShownLine> lines = Tell(player, kOffice);
  // The middle slot is free until the eighth line, where jessivar enters already speaking, and the
  // line after shows the slot still filled.
  EXPECT_EQ(lines.at(6).portraits, "tavor[1] - prelan[2]");
  EXPECT_EQ(lines.at(7).portraits, "tavor[1] jessivar[2] prelan[1]");
  EXPECT_EQ(lines.at(7).clip, "Velmora1_quest_show");
  EXPECT_EQ(lines.at(8).portraits, "tavor[2] jessivar[1] prelan[1]");
}

// Too early and too late are alike in length and ending, so only the speakers tell them apart.
TEST(Office, TeachersAreToldToWaitBeforeTheirMissionAndMakeExcusesAfterIt) {
  for (const auto& [given, second_line] : {
           // The element type is deduced from this first pair. The braced rows below cannot supply
           // one, so whichever row comes first must spell out std::pair.
           std::pair{"player=dorvan quest_dorvan=1", "dorvan[1] - prelan[2]"},
           {"player=dorvan quest_dorvan=2", "dorvan[1] - prelan[2]"},
           {"player=dorvan quest_dorvan=3", "dorvan[2] - prelan[1]"},
           {"player=feldor quest_feldor=3", "feldor[1] - prelan[4]"},
           {"player=feldor quest_feldor=5", "feldor[2] - prelan[3]"},
       }) {
    Player player;
    player.Given(given);
    // The second line is prelan's when it is too early and the teacher's own when it is too late.
    // With feldor, prelan uses pictures 3 and 4 in place of 1 and 2.
    EXPECT_EQ(Tell(player, kOffice).at(1).portraits, second_line) << given;
  }
}

TEST(Office, HoldsOnlyTheSecondBoxOfGarrowsErrand) {
  for (const auto& [given, shown] : {
           // The other rows each change one value of this one, so a failure points to the
           // condition that broke.
           std::pair{"player=garrow quest_garrow=2 garrow_box=1", true},
           {"player=garrow quest_garrow=2 garrow_box=0", false},
           {"player=garrow quest_garrow=2 garrow_box=2", false},
           {"player=garrow quest_garrow=3 garrow_box=1", false},
           {"player=voskar quest_garrow=2 garrow_box=1", false},
       }) {
    Player player;
    player.Given(given);
    player.game().Velmora1_quest();
    EXPECT_EQ(player.CanTap("Find_box"), shown) << given;
  }
}

TEST(Office, AFoundBoxIsGoneAtTheNextVisit) {
  Player player;
  player.Given("player=garrow period=past quest_garrow=2 garrow_box=1");
  player.game().Velmora1_quest();
  // The tap alone raises garrow_box from 1 to 2 and leaves for the map, with no dialogue to
  // finish.
  player.Tap("Find_box");
  EXPECT_EQ(player.state().garrow_box, 2);
  EXPECT_EQ(player.ScreenName(), "Map1");

  // The screen has to be opened again, because the box is shown or hidden according to the count
  // held at opening.
  player.game().Velmora1_quest();
  EXPECT_FALSE(player.CanTap("Find_box"));
}

}  // namespace
}  // namespace velmora
