/*
 * Tests the dialogue on kSquare for the separate threads of tavor, mirela and dorvan, with a table
 * each for ExpectQuest. Two further tests drive a Player directly to look at portraits, one of
 * them with bouts really fought between the dialogues, since a table row starts from a set state
 * and compares no pictures.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

// The lesson has two bouts: story=win1 sets enemy=orvel for the second, while story=lose1 repeats
// the first with enemy=none. The row with story=end runs straight into another dialogue, whose
// first line is already up, hence next=1.
TEST(Square, DisguiseLesson) {
  ExpectQuest(
      kSquare,
      {
          {"player=tavor quest_tavor=3", 9, "combo=3 enemy=none", "Fight"},
          {"player=tavor quest_tavor=3 story=lose1", 2, "combo=3 enemy=none story=none", "Fight"},
          {"player=tavor quest_tavor=3 story=win1", 10, "combo=3 enemy=orvel story=none", "Fight"},
          {"player=tavor quest_tavor=3 story=end", 6, "quest_tavor=4 story=none next=1",
           "Velmora3_quest"},
          Empty("player=tavor quest_tavor=3 story=win"),
          {"player=tavor quest_tavor=2", 1, "", "Map0"},
          {"player=tavor quest_tavor=4 story=end", 1, "", "Map0"},
          {"player=belvin quest_tavor=3", 1, "", "Map0"},
          Empty("player=feldor"),
      });
}

TEST(Square, Bouquet) {
  ExpectQuest(kSquare, {
                           {"player=mirela quest_mirela=-1", 1, "", "Map0"},
                           {"player=mirela quest_mirela=0", 12, "quest_mirela=1", "Map0"},
                           {"player=mirela quest_mirela=1", 5, "", "Map0"},
                           {"player=mirela quest_mirela=2", 5, "", "Map0"},
                           {"player=mirela quest_mirela=3", 8, "quest_mirela=9", "Map0"},
                           {"player=mirela quest_mirela=4", 1, "", "Map0"},
                       });
}

// Too little power is refused before the outcome is looked at: bingo_brumm=2 with power_dorvan=9
// keeps story=win1 and the count. At bingo_brumm=3 the power must match exactly, so 14 is refused
// just like 12.
TEST(Square, BoutsWithBrumm) {
  ExpectQuest(
      kSquare,
      {
          {"player=dorvan", 5, "combo=3 enemy=brumm", "Fight"},
          {"player=dorvan story=win1", 3, "bingo_brumm=1 story=none", "Map0"},
          {"player=dorvan story=lose1 period=past", 2, "story=none", "Map1"},
          Empty("player=dorvan story=end"),
          {"player=dorvan bingo_brumm=1 power_dorvan=6", 6, "", "Map0"},
          {"player=dorvan bingo_brumm=1 power_dorvan=7", 5, "combo=3 enemy=brumm", "Fight"},
          {"player=dorvan bingo_brumm=2 power_dorvan=9 story=win1", 6, "", "Map0"},
          {"player=dorvan bingo_brumm=2 power_dorvan=10", 5, "combo=5 enemy=brumm", "Fight"},
          {"player=dorvan bingo_brumm=3 power_dorvan=12", 6, "", "Map0"},
          {"player=dorvan bingo_brumm=3 power_dorvan=13", 5, "combo=5 enemy=brumm", "Fight"},
          {"player=dorvan bingo_brumm=3 power_dorvan=14", 6, "", "Map0"},
          {"player=dorvan bingo_brumm=3 power_dorvan=13 story=win1", 3, "bingo_brumm=4 story=none",
           "Map0"},
          {"player=dorvan bingo_brumm=4 story=win1", 1, "", "Map0"},
          {"player=dorvan bingo_brumm=-1", 1, "", "Map0"},
      });
}

TEST(Square, JessivarsLookFollowsThePracticeAndOrvelTakesHisPlace) {
  Player player;
  player.Given("quest_tavor=3");
  Tell(player, kSquare);
  player.Fight(false);
  EXPECT_EQ(player.PictureIn("character_velmora4_quest[2]"), "jessivar[4]");
  player.FinishDialogue();
  player.Fight(true);

  // The won bout has already put the first line on the screen, and Tell begins by calling the
  // routine, which would go on to the second. With next back at 0 it shows the first again, so
  // at(2) and at(3) are the third and fourth lines.
  player.Given("next=0");
  const auto lines = Tell(player, kSquare);
  EXPECT_EQ(lines.at(2).portraits, "tavor[2] - jessivar[5]");
  EXPECT_EQ(lines.at(2).clip, "Velmora4_quest_hide");
  EXPECT_EQ(lines.at(3).portraits, "tavor[1] jessivar[1] orvel[2]");
  EXPECT_EQ(lines.at(3).clip, "Velmora4_quest_show");
}

TEST(Square, DorvanIsGrownUpEvenInThePast) {
  // These settings replace kPastOpening, so the language and quest_tavor have to be given again.
  Player player("lang=eng quest_tavor=9 player=dorvan period=past bingo_brumm=5");
  EXPECT_EQ(Tell(player, kSquare).at(0).portraits, "dorvan[2] - -");
}

}  // namespace
}  // namespace velmora
