/*
 * Tests the dialogue on kTrainingGround, which serves both the pupils and the characters of the
 * past. Two tables give the branches to ExpectQuest; the tests after them check what a table
 * cannot hold, namely portraits and clips on single lines, a text that differs on repetition, and
 * a whole run of dialogue, bouts and relaunch. The bouts hand their result back through story, and
 * the next dialogue reads it and resets it to none in most branches.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

// The team gathers only when all three pupils stand at exactly 9: one at 8 holds it back, and so
// does quest_tavor=10. Whoever is the player then, the result is player=team7 on the same screen
// with next=1, the first line of the team's own dialogue. That restart of the count is what makes
// Tell stop after four lines.
TEST(TrainingGround, PupilsBranches) {
  ExpectQuest(kTrainingGround,
              {
                  {"player=tavor quest_tavor=0", 47, "quest_tavor=1", "Map0"},
                  {"player=tavor quest_tavor=4", 1, "", "Map0"},
                  {"player=tavor quest_tavor=5", 6, "quest_tavor=9", "Map0"},
                  {"player=tavor quest_tavor=9 quest_belvin=2 quest_mirela=9", 6, "", "Map0"},
                  {"player=tavor quest_tavor=9 quest_belvin=9 quest_mirela=9", 4,
                   "player=team7 next=1", "Velmora2_quest"},
                  {"player=tavor quest_tavor=10", 1, "", "Map0"},

                  {"player=belvin quest_belvin=0", 12, "quest_belvin=1", "Map0"},
                  {"player=belvin quest_belvin=1", 4, "", "Map0"},
                  {"player=belvin quest_belvin=2", 5, "quest_belvin=9", "Map0"},
                  {"player=belvin quest_belvin=3", 1, "", "Map0"},
                  {"player=belvin quest_tavor=9 quest_belvin=9 quest_mirela=8", 5, "", "Map0"},
                  {"player=belvin quest_tavor=9 quest_belvin=9 quest_mirela=9", 4,
                   "player=team7 next=1", "Velmora2_quest"},

                  {"player=mirela quest_tavor=9 quest_belvin=9 quest_mirela=8", 4, "", "Map0"},
                  {"player=mirela quest_tavor=10 quest_belvin=9 quest_mirela=9", 4, "", "Map0"},
                  {"player=mirela quest_tavor=9 quest_belvin=9 quest_mirela=9", 4,
                   "player=team7 next=1", "Velmora2_quest"},
                  {"player=mirela quest_mirela=10", 1, "", "Map0"},

                  {"player=team7", 9, "enemy=dorvan combo=5", "Fight"},
                  {"player=team7 story=lose1", 11, "story=none enemy=dorvan combo=5", "Fight"},
                  {"player=team7 story=win1", 6,
                   "story=none quest_tavor=10 quest_belvin=10 quest_mirela=10", "Action0"},
                  Empty("player=team7 story=win"),
              });
}

// At quest_feldor=3 the bout waits for garrow: quest_garrow=3 gives six lines and no bout, 4
// starts it. The rows with an outcome in story do without quest_garrow. A present period makes
// dorvan skip his win branch, while voskar still gets his and merely leaves for Map4. The row that
// brings quest_garrow from 3 to 4 keeps story=lose1, as its changes do not name story.
TEST(TrainingGround, BranchesOfThePast) {
  ExpectQuest(
      kTrainingGround,
      {
          {"player=dorvan period=past quest_dorvan=1", 7, "enemy=feldor combo=5", "Fight"},
          {"player=dorvan period=past quest_dorvan=1 story=lose1", 6,
           "story=none enemy=feldor combo=5", "Fight"},
          {"player=dorvan period=past quest_dorvan=1 story=win1", 8, "story=none quest_dorvan=2",
           "Map1"},
          {"player=dorvan period=past quest_dorvan=2", 1, "", "Map1"},
          {"player=dorvan period=present quest_dorvan=1 story=win1", 1, "", "Map0"},
          Empty("player=dorvan period=past quest_dorvan=1 story=end"),
          Empty("player=dorvan period=none quest_dorvan=1"),

          {"player=feldor period=past quest_feldor=3 quest_garrow=3", 6, "", "Map1"},
          {"player=feldor period=past quest_feldor=3 quest_garrow=4", 14, "enemy=hobrand combo=5",
           "Fight"},
          {"player=feldor period=past quest_feldor=3 story=lose1", 6,
           "story=none enemy=hobrand combo=5", "Fight"},
          {"player=feldor period=past quest_feldor=3 story=win1", 4, "story=none quest_feldor=4",
           "Map1"},
          {"player=feldor period=past quest_feldor=4 story=win1", 1, "", "Map1"},
          Empty("player=feldor quest_feldor=3 story=lose"),

          {"player=garrow period=past quest_garrow=3 story=lose1", 9, "quest_garrow=4", "Map1"},
          {"player=garrow period=past quest_garrow=4", 1, "", "Map1"},

          {"player=voskar period=past quest_voskar=6", 15, "enemy=dorvan combo=5", "Fight"},
          {"player=voskar period=past quest_voskar=6 story=lose1", 3,
           "story=none enemy=dorvan combo=5", "Fight"},
          {"player=voskar period=present quest_voskar=6 story=win1", 4, "story=none quest_voskar=7",
           "Map4"},
          {"player=voskar period=past quest_voskar=7", 1, "", "Map1"},
          Empty("player=voskar quest_voskar=6 story=end"),

          Empty("player=thulbor"),
      });
}

TEST(TrainingGround, TheStageChangesInMidDialogue) {
  struct Case {
    std::string_view given;
    // Index of the line on which the stage changes, counted from 0. It must be at least 1, because
    // the line before it is read too.
    std::size_t line;
    std::string_view before;
    std::string_view after;
    std::string_view clip;
  };
  const std::vector<Case> cases{
      {"quest_tavor=5", 4, "tavor[1] - - dorvan[2]", "tavor[1] - - dorvan[2]",
       "Velmora2_quest_tutorial"},
      {"quest_tavor=5", 5, "tavor[1] - - dorvan[2]", "- - - -", ""},
      {"player=feldor quest_feldor=3 quest_garrow=4", 6, "feldor[2] dorvan[3] garrow[3] -",
       "feldor[1] dorvan[3] garrow[3] hobrand[2]", "Velmora2_quest_show"},
      {"player=voskar quest_voskar=6", 6, "voskar[3] - - dorvan[6]",
       "voskar[3] corvane[2] - dorvan[5]", "Velmora2_quest_show2"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.given);
    Player player;
    player.Given(expected.given);
    const std::vector<ShownLine> lines = Tell(player, kTrainingGround);
    EXPECT_EQ(lines.at(expected.line - 1).portraits, expected.before);
    EXPECT_EQ(lines.at(expected.line).portraits, expected.after);
    EXPECT_EQ(lines.at(expected.line).clip, expected.clip);
  }
}

TEST(TrainingGround, TheFrenchAdviceLosesAFullStopWhenRepeated) {
  Player player;
  player.Given("lang=fra quest_tavor=5");
  // The first telling has to run to its end, because that sets quest_tavor to 9. The second then
  // takes the branch for a pupil who waits for the others, where the same advice is again the
  // fifth line but ends with one full stop less.
  const std::string first = Tell(player, kTrainingGround).at(4).text;
  EXPECT_EQ(first, Tell(player, kTrainingGround).at(4).text + ".");
}

TEST(TrainingGround, ThePupilsGatherLoseAndWinAsATeamThatIsNeverSaved) {
  Player player("lang=eng player=belvin quest_tavor=9 quest_belvin=9 quest_mirela=9");
  player.game().Velmora2_quest();
  // The four lines of the gathering lead into the nine of the team without leaving the screen, so
  // the taps are counted together, 13 in all.
  EXPECT_EQ(player.FinishDialogue(), 4 + 9);
  player.Fight(false);
  EXPECT_EQ(player.FinishDialogue(), 11);
  player.Fight(true);
  EXPECT_EQ(player.FinishDialogue(), 6);
  EXPECT_EQ(player.ScreenName(), "Action0");

  // The launch reads the stored file, so this shows what was really written: the progress of the
  // team's win is there, but the player is still the pupil who called the others.
  player.Relaunch();
  EXPECT_EQ(player.state().player, "belvin");
  EXPECT_EQ(player.state().quest_belvin, 10);
}

}  // namespace
}  // namespace velmora
