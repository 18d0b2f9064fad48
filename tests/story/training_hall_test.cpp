/*
 * Tests the dialogue on kTrainingHall: the branches by player, of which only thulbor's first visit
 * changes anything, and the exchange of two figures in the second slot.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(TrainingHall, Branches) {
  ExpectQuest(kTrainingHall, {
                                 {"player=thulbor", 13, "quest_thulbor=1", "Map4"},
                                 {"player=thulbor quest_thulbor=1", 1, "", "Map4"},
                                 {"player=garrow", 1, "", "Map4"},
                                 {"player=voskar period=past", 1, "", "Map4"},
                                 Empty("player=tavor"),
                             });
}

// The scene has thirteen lines. The tenth hides voskar while his picture is still in the slot, and
// the eleventh shows quillan there.
TEST(TrainingHall, QuillanTakesVoskarsPlace) {
  Player player;
  player.Given("player=thulbor");
  const auto lines = Tell(player, kTrainingHall);
  EXPECT_EQ(lines.at(9).clip, "Morvane1_quest_hide");
  EXPECT_EQ(lines.at(9).portraits, "thulbor[1] voskar[2]");
  EXPECT_EQ(lines.at(10).clip, "Morvane1_quest_show");
  EXPECT_EQ(lines.at(10).portraits, "thulbor[1] quillan[2]");
}

}  // namespace
}  // namespace velmora
