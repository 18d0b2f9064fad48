// The flower search and the box hunt.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "platform/node_index.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

constexpr std::string_view kMark = "icons/check";
constexpr std::string_view kSparkle = "effects/spark";

// Each test begins with the search already open, since the constructor calls `Action2` on the
// state given to `player` below.
class FlowerSearch : public testing::Test {
 protected:
  FlowerSearch() { player.game().Action2(); }

  /// Where the meadow has the flower of that stage.
  Vec2 Flower(std::size_t stage) const {
    // Looked up afresh on each call, because a new search puts the flowers elsewhere; a position
    // kept from an earlier search would miss.
    return NodeIndex(player.stage()).One<Node>(EntryName("button_action2", stage))->position;
  }

  /// The flowers that show a picture of `file` over them.
  std::set<std::size_t> FlowersUnder(std::string_view file) const {
    // Nothing ties a mark or sparkle to its flower by name, so they are matched by place: a
    // visible picture counts for a flower if its centre lies less than 44 across and 48 down from
    // the flower's own.
    std::set<std::size_t> under;
    for (const auto& [node, placement] : player.stage().View()) {
      const auto* image = dynamic_cast<const Image*>(node);
      if (image == nullptr || image->picture.file != file || placement.opacity <= 0) continue;
      for (std::size_t stage = 0; stage < 3; ++stage) {
        const Vec2 apart = placement.centre - Flower(stage);
        if (std::abs(apart.x) < 44 && std::abs(apart.y) < 48) under.insert(stage);
      }
    }
    return under;
  }

  // One entry for each stage, in order, so `{false, true, false}` means that the second flower is
  // the one that can be tapped now.
  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (std::size_t stage = 0; stage < 3; ++stage) {
      enabled.push_back(
          NodeIndex(player.stage()).One<Button>(EntryName("button_action2", stage))->enabled);
    }
    return enabled;
  }

  Player player{"lang=eng quest_tavor=9 player=mirela quest_mirela=2"};
};

TEST_F(FlowerSearch, IsWonByThreeFindsAtTheLastMoment) {
  EXPECT_EQ(player.TextOf("text_action2[0]"), "Find a flower");
  for (std::size_t stage = 0; stage < 3; ++stage) {
    EXPECT_EQ(player.PictureIn("image_action2[0]"), EntryName("sprite_flower", stage));
    // A tenth of a second inside the limits of 8 s for the first flower and 6 s for each later
    // one; the next test waits 0.05 s past the same limits and loses.
    player.Wait(stage == 0 ? 7.9 : 5.9);
    player.session().Tap(Flower(stage));
  }
  player.Wait(10);
  EXPECT_EQ(player.ScreenName(), "Gate1_quest");
  EXPECT_EQ(player.state().story, "win");
}

TEST_F(FlowerSearch, IsLostWhenAFlowerTakesTooLongAndThenStartsOver) {
  // The test in the loop also counts down, so the body sees 2, 1 and 0, and the unsigned counter
  // is not used after it wraps. With 2 found, flowers 0 and 1 are tapped and the third runs out
  // after 6.05 s; with none, the first runs out after 8.05 s.
  for (std::size_t found = 3; found-- > 0;) {
    SCOPED_TRACE(found);
    EXPECT_EQ(player.PictureIn("image_action2[0]"), "sprite_flower[0]");
    for (std::size_t stage = 0; stage < found; ++stage) player.session().Tap(Flower(stage));
    player.Wait(found == 0 ? 8.05 : 6.05);
    EXPECT_EQ(player.ScreenName(), "Gate1_quest");
    EXPECT_EQ(player.state().story, "lose");

    // The same player searches again, so the story left by the loss is cleared first. The next
    // round then expects the picture of flower 0, however many were found before.
    player.Given("story=none next=0");
    player.game().Action2();
  }
}

TEST_F(FlowerSearch, AFoundFlowerSparklesAndStaysMarkedUntilANewSearch) {
  using Flowers = std::set<std::size_t>;
  EXPECT_EQ(FlowersUnder(kMark), Flowers{});
  player.session().Tap(Flower(0));
  player.Wait(0.1);
  EXPECT_EQ(FlowersUnder(kSparkle), Flowers{0});
  player.Wait(1);
  EXPECT_EQ(FlowersUnder(kSparkle), Flowers{});
  EXPECT_EQ(FlowersUnder(kMark), Flowers{0});
  EXPECT_EQ(Enabled(), (std::vector{false, true, false}));

  // A quick second find keeps the first mark and adds its own.
  player.session().Tap(Flower(1));
  // Read without any wait after the tap: the sparkle has to be there at once, and over the second
  // flower alone.
  EXPECT_EQ(FlowersUnder(kSparkle), Flowers{1});
  player.Wait(1);
  EXPECT_EQ(FlowersUnder(kMark), (Flowers{0, 1}));
  EXPECT_EQ(Enabled(), (std::vector{false, false, true}));

  // With the second already waited, this makes 7 s since the last find, past the 6 s allowed for
  // the third flower.
  player.Wait(6);
  ASSERT_EQ(player.state().story, "lose");
  player.Given("story=none next=0");
  player.game().Action2();
  player.Wait(0.5);
  EXPECT_EQ(FlowersUnder(kMark), Flowers{});
  EXPECT_EQ(Enabled(), (std::vector{true, false, false}));
}

TEST_F(FlowerSearch, OnlyTheFlowerAskedForCounts) {
  // The view is taken once, before the taps, so the loop walks a fixed list whatever the taps
  // change on the stage.
  const auto meadow = player.stage().View();
  int others = 0;
  for (const auto& [node, placement] : meadow) {
    const auto* image = dynamic_cast<const Image*>(node);
    if (image == nullptr || !image->picture.file.starts_with("flowers/")) continue;
    // The flower asked for is told from the others by its exact centre. It is left out here and
    // tapped after the loop.
    if (placement.centre == Flower(0)) continue;
    player.session().Tap(placement.centre);
    ++others;
  }
  EXPECT_GT(others, 20);
  EXPECT_EQ(player.state().mirela_flower, 0);

  player.session().Tap(Flower(0));
  // The second tap falls on a flower already found and must not count again.
  player.session().Tap(Flower(0));
  EXPECT_EQ(player.state().mirela_flower, 1);
}

TEST_F(FlowerSearch, CannotBeLearnedByHeart) {
  const Vec2 first_time = Flower(0);
  // Opens a second search in the same game, which must not put its first flower where the last one
  // was.
  player.game().Action2();
  EXPECT_NE(Flower(0), first_time);
}

TEST(BoxHunt, ATapOnEachBoxCountsItAndLeavesWithoutAdvancingTheDialogue) {
  struct Box {
    Routine screen;
    std::string_view exit;
  };
  constexpr std::array<Box, 3> kBoxes{{{&Game::Gate0_quest, "Map3"},
                                       {&Game::Velmora1_quest, "Map1"},
                                       {&Game::Gate2_quest, "Map3"}}};
  Player player("lang=eng quest_tavor=9 player=garrow period=past quest_garrow=2");
  for (std::size_t box = 0; box < kBoxes.size(); ++box) {
    // Taken anew for each box, so the comparison shows one step of the count, such as
    // "garrow_box=2" for the second box, and would also show a change to the dialogue.
    const GameState before = player.state();
    (player.game().*kBoxes[box].screen)();
    player.Tap("Find_box");
    EXPECT_EQ(player.ScreenName(), kBoxes[box].exit);
    EXPECT_EQ(Differences(before, player.state()), "garrow_box=" + std::to_string(box + 1));
  }

  // A fourth call, made from a scene that is not one of the three, changes neither the count nor
  // the screen.
  player.game().Velmora1();
  player.game().Find_box();
  EXPECT_EQ(player.ScreenName(), "Velmora1");
  EXPECT_EQ(player.state().garrow_box, 3);
}

}  // namespace
}  // namespace velmora
