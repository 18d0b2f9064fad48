/*
 * Tests the dialogue on kTower. The table covers the quest steps of three players, and the other
 * two tests follow scenes in which a figure is hidden on one line and a different picture is shown
 * in its slot on the next.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

// A step that moves the quest on plays once and then gives way to another branch: quest_garrow=5
// has seven lines and sets 10. For voskar, 8 sets 10, and 10 repeats eight lines without a change.
// Only the row with quest_voskar=1 leaves for Morvane8 instead of Map6.
TEST(Tower, Branches) {
  ExpectQuest(kTower, {
                          {"player=garrow quest_garrow=4", 3, "", "Map6"},
                          {"player=garrow quest_garrow=5", 7, "quest_garrow=10", "Map6"},
                          {"player=garrow quest_garrow=6", 9, "", "Map6"},
                          {"player=thulbor", 6, "", "Map6"},
                          {"player=thulbor quest_thulbor=1", 10, "quest_thulbor=2", "Map6"},
                          {"player=thulbor quest_thulbor=2", 3, "", "Map6"},
                          {"player=thulbor quest_thulbor=-1", 3, "", "Map6"},
                          {"player=voskar", 1, "", "Map6"},
                          {"player=voskar quest_voskar=1", 9, "quest_voskar=2", "Morvane8"},
                          {"player=voskar quest_voskar=7", 1, "", "Map6"},
                          {"player=voskar quest_voskar=8", 8, "quest_voskar=10", "Map6"},
                          {"player=voskar quest_voskar=10", 8, "", "Map6"},
                          Empty("player=tavor"),
                      });
}

// The hide clip still runs with the old picture, garrow[2]; the new one, garrow[6], comes with the
// show clip a line later.
TEST(Tower, NiloComesBackWithoutHisHood) {
  Player player;
  player.Given("player=garrow quest_garrow=10");
  const auto lines = Tell(player, kTower);
  EXPECT_EQ(lines.at(4).clip, "Morvane6_quest_hide");
  EXPECT_EQ(lines.at(4).portraits, "garrow[2] kelth[1]");
  EXPECT_EQ(lines.at(5).clip, "Morvane6_quest_show");
  EXPECT_EQ(lines.at(5).portraits, "garrow[6] kelth[1]");
  EXPECT_EQ(lines.at(7).portraits, "garrow[5] kelth[2]");
  EXPECT_EQ(lines.at(8).portraits, "- -");
}

TEST(Tower, VoskarTakesThePlayersSlot) {
  Player player;
  player.Given("player=thulbor quest_thulbor=1");
  const auto lines = Tell(player, kTower);
  EXPECT_EQ(lines.at(6).clip, "Morvane6_quest_hide");
  EXPECT_EQ(lines.at(7).clip, "Morvane6_quest_show");
  EXPECT_EQ(lines.at(7).portraits, "voskar[2] kelth[1]");
  EXPECT_EQ(lines.at(9).portraits, "voskar[1] kelth[2]");
}

}  // namespace
}  // namespace velmora
