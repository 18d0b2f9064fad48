/*
 * Plays the dialogue on kUnmaskingEvent, through ExpectQuest for its length and its effect on
 * quest_garrow, and through Tell for the three portrait slots from the tenth line to the
 * fourteenth.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(UnmaskingEvent, Branches) {
  // next=17 lies past the sixteen lines, so the screen stays empty and Tell returns nothing.
  const std::vector<QuestCase> cases{
      {"player=garrow quest_garrow=4", 16, "quest_garrow=5", "Map5"},
      Empty("player=garrow next=17"),
  };
  ExpectQuest(kUnmaskingEvent, cases);
}

TEST(UnmaskingEvent, PuppetAndMasterAreLitOutOfTurn) {
  Player player;
  player.Given("player=garrow");
  const std::vector<ShownLine> lines = Tell(player, kUnmaskingEvent);
  EXPECT_EQ(lines.at(9).portraits, "garrow[2] selvek[2] thulbor[3]");
  EXPECT_EQ(lines.at(10).portraits, "garrow[2] selvek[2] thulbor[3]");
  EXPECT_EQ(lines.at(11).portraits, "garrow[1] selvek[1] thulbor[4]");
  EXPECT_EQ(lines.at(12).portraits, "garrow[2] selvek[1] thulbor[4]");
  EXPECT_EQ(lines.at(13).portraits, "garrow[1] - thulbor[4]");
}

}  // namespace
}  // namespace velmora
