// What all dialogue screens share, tried on whichever screen shows it.

#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DialogueRunner, LightsTheSpeakerAndPlaysTheOpeningClipOnce) {
  Player player;
  const std::vector<ShownLine> lines = Tell(player, kNoodleShop);
  // A fatal check, since the indexing below would read past the end of a shorter list.
  ASSERT_EQ(lines.size(), 3U);
  // The speaker has picture 2 and the listener picture 1, and they swap with the second line. The
  // clip belongs to the opening, so the second line has none.
  EXPECT_EQ(lines[0].name, "Pombril Pellamy");
  EXPECT_EQ(lines[0].portraits, "tavor[1] pombril[2]");
  EXPECT_EQ(lines[0].clip, "Velmora3_quest");
  EXPECT_EQ(lines[1].name, "Tavor Hallorn");
  EXPECT_EQ(lines[1].portraits, "tavor[2] pombril[1]");
  EXPECT_EQ(lines[1].clip, "");
}

TEST(DialogueRunner, GoesOnAtTheSameStepInAnotherLanguage) {
  Player player;
  player.game().Velmora3_quest();
  // The language changes between two lines. The tap then shows the second line in Russian, as next
  // was kept and the text is looked up anew.
  player.Given("lang=rus");
  player.Tap("Velmora3_quest");
  EXPECT_EQ(player.TextOf("nameVelmora[3]"), "Тавор Халлорн");
  EXPECT_EQ(player.TextOf("dialogVelmora[3]"), "Нет, спасибо!");
}

TEST(DialogueRunner, AnEmptyScreenKeepsItsTextAndOffersAWayOut) {
  // Four ways to leave the scene without a line: a step beyond its three lines, a negative step, a
  // language it has no text for, and a player with no part in it.
  for (const char* given : {"next=4", "next=-1", "lang=none", "player=thulbor"}) {
    SCOPED_TRACE(given);
    Player player;
    player.game().Velmora3_quest();
    EXPECT_THAT(player.ButtonsInView(), ElementsAre("Velmora3_quest"));

    player.Given(given);
    // Takes out the clip played by the opening, so that the last check sees just what the tap on
    // the empty screen adds.
    player.TakeClips();
    const int step = player.state().next;
    player.Tap("Velmora3_quest");
    // The step must stay put; were it to move, repeated taps could wander into or out of a valid
    // line.
    EXPECT_EQ(player.state().next, step);
    EXPECT_EQ(player.PictureIn("character_velmora3_quest[0]"), "sprite_empty[0]");
    EXPECT_EQ(player.TextOf("dialogVelmora[3]"), "Hi Tavor! Want some ramen?");
    EXPECT_THAT(player.TakeClips(), IsEmpty());

    player.Tap("Map_handler");
    EXPECT_THAT(player.ScreenName(), testing::StartsWith("Map"));
  }
}

TEST(DialogueRunner, APlayerWithNothingToDoHasTheNameAndLookOfThatPlaceAndTime) {
  struct Case {
    Place place;
    std::string_view given;
    std::string_view name;
    std::string_view portraits;
  };
  // The look depends on place as well as period: dorvan has picture 4 in the forest of the past
  // but picture 2 in the meadow of the same period. In the gorge garrow even goes by another name.
  const std::vector<Case> cases{
      {kForest, "player=dorvan period=present", "Dorvan Wesmark", "dorvan[2] -"},
      {kForest, "player=dorvan period=past", "Dorvan Wesmark", "dorvan[4] -"},
      {kMeadow, "player=dorvan period=past", "Dorvan Wesmark", "dorvan[2] -"},
      {kForest, "player=garrow", "Garrow Corrath", "garrow[4] -"},
      {kGorge, "player=garrow", "Nilo", "garrow[2] -"},
      {kForest, "player=voskar", "Voskar Corrath", "voskar[4] -"},
      {kGorge, "player=voskar", "Voskar Corrath", "voskar[2] -"},
  };
  for (const auto& [place, given, name, portraits] : cases) {
    SCOPED_TRACE(given);
    Player player;
    player.Given(given);
    const ShownLine line = Tell(player, place).at(0);
    EXPECT_EQ(line.name, name);
    EXPECT_EQ(line.portraits, portraits);
  }
}

TEST(DialogueRunner, AnExitLocksThePanelAndTheNextOpeningBringsEveryoneBack) {
  Player player;
  // next=8 opens the scene on the very line where vashtel leaves, so the exit starts at once and
  // the panel refuses taps until it is over.
  player.Given("player=voskar quest_voskar=7 power_voskar=13 story=win1 next=8");
  player.game().Morvane7_quest();
  EXPECT_FALSE(player.CanTap("Morvane7_quest"));
  player.Wait(0.6);
  player.Tap("Morvane7_quest");
  EXPECT_FALSE(player.Sees("character_morvane7_quest[1]"));

  // Even an opening that cuts the exit short leaves the panel unlocked.
  player.Given("next=8");
  player.game().Morvane7_quest();
  // Half of the 0.6 waited above, so the exit is still under way when the scene is opened again
  // from its start.
  player.Wait(0.3);
  player.Given("next=0");
  player.game().Morvane7_quest();
  EXPECT_TRUE(player.CanTap("Morvane7_quest"));
  // Waiting beyond the exit's full length shows that the interrupted one does not hide vashtel
  // later.
  player.Wait(1);
  EXPECT_TRUE(player.Sees("character_morvane7_quest[1]"));
}

}  // namespace
}  // namespace velmora
