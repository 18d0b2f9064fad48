// Tavor's first day, which runs across four screens before anything of it outlives a relaunch.

#include <gmock/gmock.h>

#include "support/player.h"

namespace velmora {
namespace {

// Relies on the quest button being named after its hub, and leaves the player wherever the
// dialogue ends.
void TellMissionAt(Player& player, const std::string& hub) {
  player.TapWhenEnabled(hub);
  player.TapWhenEnabled(hub + "_quest");
  player.FinishDialogue();
}

TEST(FirstDay, RunsFromANewGameToTheTutorialWhoeverWinsAtTheSquare) {
  for (const bool beats_orvel : {true, false}) {
    SCOPED_TRACE(beats_orvel);
    Player player("");
    player.Tap("Lang_Eng");
    player.FinishDialogue();
    for (const char* hub : {"Velmora3", "Velmora1", "Velmora4"}) TellMissionAt(player, hub);
    // The lost first fight has to be repeated, so the second is a win. The third takes either
    // outcome, and both must lead on to Velmora3_quest.
    for (const bool win : {false, true, beats_orvel}) {
      player.Fight(win);
      player.FinishDialogue();
    }
    ASSERT_EQ(player.ScreenName(), "Velmora3_quest");
    player.FinishDialogue();
    TellMissionAt(player, "Velmora2");

    // Relaunching drops whatever was not saved, so quest_tavor=9 afterwards shows that the
    // finished day was stored.
    player.Relaunch();
    EXPECT_EQ(player.ScreenName(), "Velmora0");
    EXPECT_EQ(player.state().quest_tavor, 9);
  }
}

}  // namespace
}  // namespace velmora
