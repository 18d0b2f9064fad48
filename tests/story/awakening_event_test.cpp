#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(AwakeningEvent, Branches) {
  const std::vector<QuestCase> cases{
      {"player=voskar", 10, "enemy=selvek_barrik next=11", "Result"},
      {"player=voskar next=11", 1, "enemy=selvek_awakening next=0", "Result"},
      {"player=voskar story=lose1", 3, "enemy=selvek combo=3 story=none", "Fight"},
      Empty("player=voskar next=13"),
      Empty("player=voskar story=win1"),
  };
  ExpectQuest(kAwakeningEvent, cases);
}

TEST(AwakeningEvent, RunsThroughBothCutScenesAndARematchIntoTheFarewell) {
  Player player;
  player.Given("player=voskar quest_voskar=3");
  player.game().Event2();
  for (const int lines : {10, 1}) {
    EXPECT_EQ(player.FinishDialogue(), lines);
    player.TapWhenEnabled("CloseVideo");
  }
  player.Fight(false);
  EXPECT_EQ(player.FinishDialogue(), 3);
  player.Fight(true);
  ASSERT_EQ(player.ScreenName(), "Event0");
  player.FinishDialogue();
  EXPECT_EQ(player.state().quest_voskar, 4);
}

}  // namespace
}  // namespace velmora
