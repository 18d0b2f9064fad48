/*
 * Starts games from saves written as text and checks what the launch makes of them: the first
 * screen, the progress that is kept and the state that begins anew. The Binding tests then look at
 * the tie between game and scene, first on a whole stage and then on stages damaged on purpose,
 * where the error must end with the name of what is gone.
 */
#include <gmock/gmock.h>

#include "platform/node_index.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Launch, OpensTheFirstScreenThatSuitsTheSave) {
  struct Case {
    std::string_view save;
    std::string_view screen;
    // The value after the launch, which may differ from the save: with a language chosen, 8 and -1
    // go back to 0 while 9 is kept.
    int quest_tavor;
  };
  const std::vector<Case> cases{
      {"", "Lang", 0},
      {"lang=none quest_tavor=11", "Lang", 11},
      {"lang=eng quest_tavor=0", "Velmora2_quest", 0},
      {"lang=eng quest_tavor=8", "Velmora2_quest", 0},
      {"lang=eng quest_tavor=-1", "Velmora2_quest", 0},
      {"lang=eng quest_tavor=9", "Velmora0", 9},
      {"lang=rus quest_tavor=11 player=thulbor", "Morvane0", 11},
      {"lang=rus quest_tavor=11 player=garrow period=past", "Velmora0", 11},
  };
  for (const auto& [save, screen, quest_tavor] : cases) {
    SCOPED_TRACE(save);
    Player player(save);
    EXPECT_EQ(player.ScreenName(), screen);
    EXPECT_EQ(player.state().quest_tavor, quest_tavor);
    // Compares only the saved part of the state, so a value corrected at launch must be corrected
    // in both places.
    EXPECT_EQ(player.game().sv(), static_cast<const Save&>(player.state()));
  }
}

TEST(Launch, ALanguageButtonStartsTavorsStoryAndKeepsTheRest) {
  const std::vector<std::pair<std::string, std::string>> buttons{{"Lang_Rus", "rus"},
                                                                 {"Lang_Eng", "eng"},
                                                                 {"Lang_Portu", "portu"},
                                                                 {"Lang_Spa", "spa"},
                                                                 {"Lang_Fra", "fra"}};
  for (const auto& [button, key] : buttons) {
    Player player("lang=none player=dorvan quest_tavor=11 money=1200");
    EXPECT_THAT(player.TakeClips(), IsEmpty());
    player.Tap(button);
    EXPECT_EQ(player.ScreenName(), "Velmora2_quest");
    EXPECT_EQ(player.state().next, 1);

    // Starts from a fresh state and sets only the coins and the language, so dorvan and quest step
    // 11 must be gone from the save.
    GameState expected;
    Assign(expected, "money=1200 lang=" + key);
    EXPECT_EQ(ToJson(player.game().sv()), ToJson(expected));
  }
}

TEST(Launch, OnlySavedProgressOutlivesARun) {
  Player player;
  player.Given("money=5 player=team7 next=3 story=win1 garrow_box=2 mirela_flower=3");
  player.game().Action0_right();
  player.game().Action1_right();
  // Outlasts the 60-second cool-down. The offer would be open now, so finding it closed at the end
  // shows that the relaunch began the count again.
  player.Wait(61);
  player.Relaunch();

  // Only fields unlike a fresh state are listed. The money was given above; the language and the
  // quest step belong to the save a Player starts with.
  EXPECT_EQ(Differences({}, player.state()), "lang=eng money=5 quest_tavor=9");
  EXPECT_EQ(player.state().opt, 0);
  EXPECT_EQ(player.state().opt_bingo, 0);
  player.Tap("Shop1");
  EXPECT_FALSE(player.CanTap("ShowAdMoney"));
}

TEST(Binding, ReachesTheLastEntriesOfTheLongLists) {
  const Player player;
  const SceneRefs scene(player.stage());
  EXPECT_EQ(scene.dialogues.at(kDunhollowGate).nameCharacter->name, "nameMor[8]");
  EXPECT_EQ(scene.dialogues.at(kDunhollowGate).textDialog->name, "dialogMor[8]");
  EXPECT_EQ(scene.Portrait("belvin", 4).name, "belvin[4]");
  EXPECT_EQ(scene.Portrait("garrow", 6).name, "garrow[6]");
}

void ExpectToBeMissed(const std::string& name, const std::function<void(Stage&)>& damage) {
  // The game is first built on a whole scene, so the error can come only from the Bind below.
  Player player;
  damage(player.stage());
  EXPECT_THAT([&] { player.game().Bind(player.stage()); },
              ThrowsMessage<SceneError>(EndsWith(name)));
}

TEST(Binding, NamesWhatTheSceneLacks) {
  for (const std::string name : {"dialogMor[8]", "text_map0[6]", "character_velmora2_quest[3]",
                                 "object_action3[12]", "button_shop2[1]", "object_box[2]"}) {
    // Without its name the node is still in the tree but can no longer be found.
    ExpectToBeMissed(name, [&](Stage& stage) { NodeIndex(stage).One<Node>(name)->name.clear(); });
  }
  ExpectToBeMissed("Gate4", [](Stage& stage) { stage.clip_player("fade_gate[8]") = ClipPlayer(); });
  // The player here still has one clip, so a check that it is not empty would miss the loss of
  // Shop0_1.
  ExpectToBeMissed("Shop0_1", [](Stage& stage) {
    (stage.clip_player("fade_shop[0]") = ClipPlayer()).Add(Clip("Shop0"));
  });
  ExpectToBeMissed("tavor_win_orvel", [](Stage& stage) { stage.videos = {}; });
}

}  // namespace
}  // namespace velmora
