/*
 * Tests the dialogue on kStatueHall: a table of branches by player and quest value, then the clip
 * and portraits at the end of thulbor's scene.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(StatueHall, Branches) {
  ExpectQuest(kStatueHall, {
                               {"player=garrow", 9, "quest_garrow=1", "Map4"},
                               {"player=garrow quest_garrow=1", 1, "", "Map4"},
                               {"player=thulbor quest_thulbor=4", 1, "", "Map4"},
                               {"player=thulbor quest_thulbor=5", 8, "quest_thulbor=10", "Map4"},
                               {"player=thulbor quest_thulbor=10", 8, "", "Map4"},
                               {"player=voskar quest_voskar=3", 1, "", "Map4"},
                               {"player=voskar quest_voskar=4", 7, "quest_voskar=5", "Map4"},
                               {"player=voskar quest_voskar=5", 1, "", "Map4"},
                               Empty("player=dorvan"),
                           });
}

// With quest_thulbor=5 the scene has eight lines. The clip starts on the seventh, while both
// figures are still in their slots, and the slots are blank only on the eighth, so clip and change
// of portraits are checked one line apart.
TEST(StatueHall, TheDeveloperClearsTheStage) {
  Player player;
  player.Given("player=thulbor quest_thulbor=5");
  const auto lines = Tell(player, kStatueHall);
  EXPECT_EQ(lines.at(6).clip, "Morvane2_quest_develop");
  EXPECT_EQ(lines.at(6).portraits, "thulbor[2] quillan[1]");
  EXPECT_EQ(lines.at(7).portraits, "- -");
}

}  // namespace
}  // namespace velmora
