/*
 * Checks the event in which voskar meets selvek, first as a table of starting states, then as two
 * walks through live screens. Each table row pairs a state with a line count, the state changes
 * and the closing screen. The value of next picks the scene, and story brings a fight's outcome
 * back into it.
 */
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
  // Ten lines lead to the first cut scene, which returns at next=11 for a single line; that line
  // leads to the second cut scene and resets next to 0.
  for (const int lines : {10, 1}) {
    EXPECT_EQ(player.FinishDialogue(), lines);
    player.TapWhenEnabled("CloseVideo");
  }
  // Losing first is what brings up the three-line rematch dialogue; the win after it opens Event0.
  player.Fight(false);
  EXPECT_EQ(player.FinishDialogue(), 3);
  player.Fight(true);
  ASSERT_EQ(player.ScreenName(), "Event0");
  player.FinishDialogue();
  EXPECT_EQ(player.state().quest_voskar, 4);
}

TEST(AwakeningEvent, BarrikStepsAsideForSelvekAndLeavesWithTheFirstCutScene) {
  Player player;
  player.Given("player=voskar quest_voskar=3");
  const std::vector<ShownLine> meeting = Tell(player, kAwakeningEvent);
  // Slots read from left to right and a dash is an empty one. barrik starts in the last slot and
  // has moved to the middle by the third line, when selvek takes the last.
  EXPECT_EQ(meeting.at(0).portraits, "voskar[2] - barrik[1]");
  EXPECT_EQ(meeting.at(0).clip, "Event2");
  EXPECT_EQ(meeting.at(1).portraits, "voskar[1] - barrik[2]");
  EXPECT_EQ(meeting.at(1).clip, "Event2_hide");
  EXPECT_EQ(meeting.at(2).portraits, "voskar[1] barrik[2] selvek[1]");
  EXPECT_EQ(meeting.at(2).clip, "Event2_show");
  EXPECT_EQ(meeting.at(6).portraits, "voskar[1] barrik[1] selvek[2]");

  player.TapWhenEnabled("CloseVideo");
  EXPECT_EQ(player.PictureIn("character_event2[1]"), "sprite_empty[0]");
  EXPECT_EQ(player.PictureIn("character_event2[2]"), "selvek[2]");

  player.Given("next=0 story=lose1");
  const std::vector<ShownLine> rematch = Tell(player, kAwakeningEvent);
  EXPECT_EQ(rematch.at(0).portraits, "voskar[1] - selvek[2]");
  EXPECT_EQ(rematch.at(1).portraits, "voskar[2] - selvek[1]");
}

}  // namespace
}  // namespace velmora
