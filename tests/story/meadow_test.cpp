/*
 * Checks tavor's bouts with pelham and mirela's errand, which goes from a fight through a flower
 * search to its reward. The tables cover single states, and the last test plays the errand through
 * live screens with a loss at both stages.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Meadow, TavorsBouts) {
  // With two wins the power must be exactly 7: 6 and 8 both lead back to the map, and at 6 a win
  // is not counted. That third bout also raises the combo from 3 to 5.
  const std::vector<QuestCase> cases{
      {"player=tavor power_tavor=3", 6, "enemy=pelham combo=3", "Fight"},
      {"player=tavor story=win1", 3, "bingo_pelham=1 story=none", "Map2"},
      {"player=tavor story=lose1", 2, "story=none", "Map2"},
      {"player=tavor bingo_pelham=1 power_tavor=4", 6, "", "Map2"},
      {"player=tavor bingo_pelham=1 power_tavor=5", 5, "enemy=pelham combo=3", "Fight"},
      {"player=tavor bingo_pelham=2 power_tavor=6 story=win1", 6, "", "Map2"},
      {"player=tavor bingo_pelham=2 power_tavor=7", 5, "enemy=pelham combo=5", "Fight"},
      {"player=tavor bingo_pelham=2 power_tavor=8", 6, "", "Map2"},
      {"player=tavor bingo_pelham=2 power_tavor=7 story=win1", 3, "bingo_pelham=3 story=none",
       "Map2"},
      {"player=tavor bingo_pelham=3", 1, "", "Map2"},
      Empty("player=tavor story=win"),
  };
  ExpectQuest(kMeadow, cases);
}

TEST(Meadow, MirelasErrand) {
  // The fight reports win1 or lose1 and the flower search win or lose. Each stage accepts just its
  // own pair, so story=win is empty at quest_mirela=1 and story=win1 is empty at 2.
  const std::vector<QuestCase> cases{
      {"player=mirela quest_mirela=1 power_mirela=6", 9, "", "Map2"},
      {"player=mirela quest_mirela=1 power_mirela=7", 8, "enemy=yelsa combo=3", "Fight"},
      {"player=mirela quest_mirela=1 power_mirela=8", 9, "", "Map2"},
      {"player=mirela quest_mirela=1 story=lose1", 3, "enemy=yelsa combo=3 story=none", "Fight"},
      {"player=mirela quest_mirela=1 story=win1", 4, "quest_mirela=2 story=none", "Action2"},
      Empty("player=mirela quest_mirela=1 story=win"),
      {"player=mirela quest_mirela=2 next=5", 0, "", "Action2"},
      {"player=mirela quest_mirela=2 story=win", 2, "quest_mirela=3 story=none", "Map2"},
      {"player=mirela quest_mirela=2 story=lose", 2, "story=none", "Map2"},
      Empty("player=mirela quest_mirela=2 story=win1"),
      {"player=mirela quest_mirela=0", 1, "", "Map2"},
      {"player=mirela quest_mirela=3", 1, "", "Map2"},
  };
  ExpectQuest(kMeadow, cases);
}

TEST(Meadow, OtherPlayers) {
  const std::vector<QuestCase> cases{
      {"player=belvin", 1, "", "Map2"},
      {"player=dorvan", 1, "", "Map2"},
      Empty("player=feldor period=past"),
  };
  ExpectQuest(kMeadow, cases);
}

TEST(Meadow, PelhamChangesHisVerdictAfterTheFirstBout) {
  // Power 7 is the value at which the table counts a win after two earlier ones. The second Given
  // adds the number of bouts already won on top of that state.
  const auto verdict = [](std::string_view bouts_won) {
    Player player;
    player.Given("player=tavor power_tavor=7 story=win1");
    player.Given(bouts_won);
    return Tell(player, kMeadow).at(0).text;
  };
  // The texts are compared with each other and not with fixed words, so rewording a verdict does
  // not break the test as long as the later two stay alike.
  EXPECT_NE(verdict("bingo_pelham=0"), verdict("bingo_pelham=1"));
  EXPECT_EQ(verdict("bingo_pelham=1"), verdict("bingo_pelham=2"));
}

TEST(Meadow, MirelaGetsHerBouquetAfterALostFightAndALostSearch) {
  Player player;
  player.Given("player=mirela quest_mirela=1 power_mirela=7");
  player.game().Gate1_quest();
  // The first pass loses, which makes the next dialogue a rematch; the second pass wins and opens
  // the way to the search.
  for (const bool win : {false, true}) {
    player.FinishDialogue();
    player.Fight(win);
  }
  player.FinishDialogue();
  ASSERT_EQ(player.ScreenName(), "Action2");
  // Letting the time pass without tapping a flower loses the search. quest_mirela stays at 2, so
  // the errand resumes at the search and the fight is not repeated.
  player.Wait(60);
  player.FinishDialogue();
  EXPECT_EQ(player.state().quest_mirela, 2);

  player.TapWhenEnabled("Gate1");
  player.TapWhenEnabled("Gate1_quest");
  // Three flowers win the search.
  for (int flower = 0; flower < 3; ++flower) player.TapWhenEnabled("Action2_flower");
  player.FinishDialogue();
  EXPECT_EQ(player.state().quest_mirela, 3);
}

}  // namespace
}  // namespace velmora
