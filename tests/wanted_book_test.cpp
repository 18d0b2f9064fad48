/*
 * Drives the wanted book through taps and checks what its pages show, when a bounty can be claimed
 * and what a claim changes in the saved state. One test walks every rival in a table; the other
 * covers page turning and the remembered page. Both reach a page through the same helper, which
 * counts turns from wherever the book opens.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::StartsWith;

constexpr std::string_view kStars = "object_action1[0]";
constexpr std::string_view kClaimedMark = "object_action1[2]";

void OpenAtPage(Player& player, std::size_t page) {
  for (const auto* button : {"Map_handler", "Velmora1", "Action1"}) player.Tap(button);
  for (std::size_t turn = 0; turn < page; ++turn) player.Tap("Action1_right");
}

TEST(WantedBook, CountsTheBoutsAndPaysEachBountyOnce) {
  struct Page {
    std::string rival;
    std::string_view name;
    int bouts;
    int bounty;
  };
  // Order matters: a row's index is the number of right turns that reach its page.
  const std::vector<Page> pages{{"pelham", "Pelham Wynn", 3, 1000},
                                {"trevik", "Trevik Ardwyn", 3, 1500},
                                {"brumm", "Fenwick Brumm", 4, 2000},
                                {"brondel", "Brondel", 4, 2500},
                                {"grendo", "Grendo Lindqvar", 4, 2000}};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto& [rival, name, bouts, bounty] = pages[page];
    SCOPED_TRACE(rival);
    // A new player for each rival keeps earlier bounties out of the money total and starts the
    // book at its first page.
    Player player;
    OpenAtPage(player, page);
    EXPECT_EQ(player.PictureIn("character_action1[0]"), rival + "[2]");
    EXPECT_EQ(player.TextOf("text_action1[0]"), fmt::format("{}\n\nReward: {} Re", name, bounty));

    for (int won = 0; won <= bouts; ++won) {
      player.Given(fmt::format("bingo_{}={}", rival, won));
      player.game().Action1();
      EXPECT_EQ(player.PictureIn("image_action1[0]"),
                fmt::format("sprite_stars{}[{}]", bouts, won));
      EXPECT_EQ(player.CanTap("Action1_reward"), won == bouts);
      EXPECT_FALSE(player.Sees(kClaimedMark));
    }

    // The loop ends with won equal to bouts, so the reward is ready to claim here.
    const GameState before = player.state();
    player.Tap("Action1_reward");
    EXPECT_FALSE(player.CanTap("Action1_reward"));

    player.Relaunch();
    // Turning by the full index again relies on the relaunch having put the book back at its first
    // page.
    OpenAtPage(player, page);
    // The claim is kept as one count past the last bout: for Pelham, bingo_pelham=4 and
    // money=1800, with nothing else changed.
    EXPECT_EQ(Differences(before, player.state()),
              fmt::format("bingo_{}={} money={}", rival, bouts + 1, 800 + bounty));
    EXPECT_TRUE(player.Sees(kClaimedMark));
    EXPECT_FALSE(player.Sees(kStars) || player.CanTap("Action1_reward"));
  }
}

TEST(WantedBook, TurnsRoundAtBothEndsAndReopensWhereItWasLeft) {
  Player player;
  // Five right turns over five pages wrap back to the first.
  OpenAtPage(player, 5);
  EXPECT_THAT(player.TextOf("text_action1[0]"), StartsWith("Pelham"));
  player.Tap("Action1_left");
  for (const auto* button : {"Bingo_handler", "Velmora1", "Action1"}) player.Tap(button);
  EXPECT_THAT(player.TextOf("text_action1[0]"), StartsWith("Grendo"));
}

}  // namespace
}  // namespace velmora
