// The character selection, the shop and the piggy bank.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr std::string_view kOnShow = "character_action0[0]";

/// Whether the slot draws the first look as it speaks: that file, in full colour.
bool IsDrawnLit(const Player& player, std::string_view slot, const std::string& key) {
  const Picture& speaking = player.stage().picture(key + "[2]");
  for (const PlacedNode& placed : player.stage().View()) {
    // Nodes that are not images give null here and are skipped.
    const auto* image = dynamic_cast<const Image*>(placed.node);
    if (image != nullptr && image->name == slot) {
      return image->picture.file == speaking.file && image->picture.tint == speaking.tint;
    }
  }
  // A slot that is not in the view counts as not lit, so the check fails instead of passing
  // unnoticed.
  return false;
}

// The selection opens on tavor whoever is playing, so position counts steps to the right from
// there: 0 is tavor, 1 is belvin, 7 is thulbor.
void BrowseTo(Player& player, int position) {
  player.Tap("Action0");
  for (int i = 0; i < position; ++i) player.Tap("Action0_right");
}

// The index after each name tells its standing: 2 for the current character, 1 for an owned one, 0
// for a locked one. Tavor shows 1 even with status_tavor=false.
TEST(Selection, IsARingThatTellsTheCurrentTheOwnedAndTheLockedApart) {
  Player player("lang=eng quest_tavor=9 player=belvin status_tavor=false status_voskar=true");
  player.Tap("Action0");
  std::vector<std::string> ring;
  // Nine steps over eight characters, so the last entry must be tavor again.
  for (int i = 0; i < 9; ++i) {
    ring.push_back(player.PictureIn(kOnShow));
    player.Tap("Action0_right");
  }
  EXPECT_THAT(ring, ElementsAre("tavor[1]", "belvin[2]", "mirela[0]", "dorvan[0]", "feldor[0]",
                                "garrow[0]", "voskar[1]", "thulbor[0]", "tavor[1]"));
  // The ninth tap above left belvin on show, so two steps left pass tavor and wrap round to
  // thulbor.
  player.Tap("Action0_left");
  player.Tap("Action0_left");
  EXPECT_EQ(player.PictureIn(kOnShow), "thulbor[0]");
}

TEST(Selection, EndsTheTeamAndNeverChargesForTavor) {
  Player player("lang=eng quest_tavor=10 status_tavor=false period=past");
  player.Given("player=team7");
  const GameState before = player.state();
  player.game().Action0();
  EXPECT_EQ(player.PictureIn(kOnShow), "tavor[1]");
  player.Tap("Action0_character");
  EXPECT_EQ(player.ScreenName(), "Velmora0");
  // Neither money nor status_tavor may appear here: tavor is chosen without a purchase, and his
  // false status stays as it was.
  EXPECT_EQ(Differences(before, player.state()), "period=present player=tavor");
}

TEST(Shop, SellsEachCharacterOnceForExactlyTheirPrice) {
  struct Case {
    int position;
    std::string key;
    int price;
    std::string_view period;
    std::string_view home;
  };
  // Position is the number of steps BrowseTo takes, period the one the purchase must lead to, and
  // home the screen it must open.
  const std::vector<Case> cases{
      {1, "belvin", 2000, "present", "Velmora0"},  {2, "mirela", 1000, "present", "Velmora0"},
      {3, "dorvan", 3000, "present", "Velmora0"},  {4, "feldor", 4000, "past", "Velmora0"},
      {5, "garrow", 3000, "present", "Morvane0"},  {6, "voskar", 5000, "present", "Morvane0"},
      {7, "thulbor", 4000, "present", "Morvane0"},
  };
  for (const auto& [position, key, price, period, home] : cases) {
    SCOPED_TRACE(key);
    Player player("lang=eng quest_tavor=9 quest_feldor=1 quest_voskar=1");
    // Starts one coin short and in the opposite period, so that a purchase always shows a change
    // of period. For feldor that is 3999 coins in the present, ending in the past.
    player.Given(
        fmt::format("money={} period={}", price - 1, period == "past" ? "present" : "past"));
    const GameState before = player.state();
    BrowseTo(player, position);
    player.Tap("Action0_character");
    EXPECT_EQ(player.PictureIn("character_shop0[0]"), key + "[1]");
    // The slot names picture 1, yet its file and tint must equal those of picture 2.
    EXPECT_TRUE(IsDrawnLit(player, "character_shop0[0]", key)) << "the character on sale is dimmed";
    EXPECT_EQ(player.TextOf("text_shop0[0]"), fmt::format("Buy for {} Re", price));

    player.Tap("Shop0_buy");
    EXPECT_EQ(Differences(before, player.state()), "") << "one coin short";

    // Tops up to the exact price while the snapshot keeps the lower sum. For belvin, 1999 becomes
    // 2000 and the purchase leaves 0, hence money=0 in the expected text.
    player.Given(fmt::format("money={}", price));
    // The refused attempt disables the button for a while, so a plain tap could come too early.
    player.TapWhenEnabled("Shop0_buy");
    const std::string bought =
        fmt::format("money=0 period={} player={} status_{}=true", period, key, key);
    EXPECT_EQ(player.ScreenName(), home);
    EXPECT_EQ(Differences(before, player.state()), bought);
    // The save must already match the saved part of the live state, without any further step.
    EXPECT_EQ(player.game().sv(), static_cast<const Save&>(player.state()));

    // Choosing the character again must skip the shop and charge nothing, so the differences stay
    // those of the first purchase.
    player.Tap("Action0");
    EXPECT_EQ(player.PictureIn(kOnShow), key + "[2]");
    player.Tap("Action0_character");
    EXPECT_EQ(player.ScreenName(), home);
    EXPECT_EQ(Differences(before, player.state()), bought);
  }
}

TEST(Shop, SaysForAMomentThatTheCoinsAreTooFew) {
  Player player;
  BrowseTo(player, 1);
  player.Tap("Action0_character");
  EXPECT_FALSE(player.Sees("text_shop0[3]"));
  // Drops the clips from browsing, leaving only the one played by the refusal.
  player.TakeClips();

  player.Tap("Shop0_buy");
  EXPECT_THAT(player.TakeClips(), ElementsAre("Shop0_1"));
  EXPECT_EQ(player.TextOf("text_shop0[3]"), "Not enough coins!");
  // The or inside EXPECT_FALSE requires both buttons to be disabled while the message is up.
  EXPECT_FALSE(player.CanTap("Shop0_buy") || player.CanTap("Action0"));

  player.Wait(3);
  EXPECT_FALSE(player.Sees("text_shop0[3]"));
  player.Tap("Action0");
  EXPECT_EQ(player.PictureIn(kOnShow), "belvin[0]");
}

TEST(PiggyBank, TakesACoinATapUntilItHoldsFiveHundred) {
  Player player;
  player.Tap("Shop1");
  EXPECT_EQ(player.TextOf("text_shop1[5]"), "In the piggy\nbank 200 Re");
  player.Tap("Shop2");
  // The bank starts at 200, so 299 taps reach 499, one below the limit, and the next tap fills it.
  for (int tap = 0; tap < 299; ++tap) player.Tap("Shop2_click");
  EXPECT_EQ(player.TextOf("text_shop2[0]"), "499 Re");
  EXPECT_EQ(player.TextOf("text_shop2[1]"), "Click on the piggy bank!");

  player.Tap("Shop2_click");
  EXPECT_EQ(player.TextOf("text_shop2[1]"), "The piggy bank is full!");
  EXPECT_FALSE(player.CanTap("Shop2_click"));

  // The full bank must survive a restart, with its button still disabled.
  player.Relaunch();
  player.Tap("Shop1");
  EXPECT_EQ(player.TextOf("text_shop1[5]"), "In the piggy\nbank 500 Re");
  player.Tap("Shop2");
  EXPECT_EQ(player.TextOf("text_shop2[1]"), "The piggy bank is full!");
  EXPECT_FALSE(player.CanTap("Shop2_click"));
}

TEST(PiggyBank, GoesOnThroughItsFramesAfterReopening) {
  Player player;
  player.Tap("Shop1");
  std::string frames;
  const auto tap = [&](std::string_view button) {
    player.Tap(button);
    // std::size counts the terminating zero of the literal, which makes up for the opening
    // bracket: 12 letters plus 1 gives index 13, the frame digit in a name such as
    // sprite_shop2[0].
    frames += player.PictureIn("button_shop2[0]").substr(std::size("sprite_shop2"), 1);
  };
  for (const auto* button : {"Shop2", "Shop2_click", "Shop2_click"}) tap(button);
  player.Tap("Shop1");
  for (const auto* button : {"Shop2", "Shop2_click", "Shop2_click"}) tap(button);
  // Opening always shows frame 0, but the taps carry on where they stopped: 0 and 1 on the first
  // visit, then 2 and 0 on the second.
  EXPECT_EQ(frames, "001020");
}

TEST(Sums, StopAtTheLimitsOfThirtyTwoBits) {
  struct Case {
    std::string_view given;
    Routine routine;
    std::string_view changes;
  };
  // Sums are clamped, not wrapped. In the third row the default 200 in the bank exceeds the 47
  // coins of room left, yet the bank is still emptied; in the fourth, -2147483600 less 200 stops
  // at the lower limit.
  const std::vector<Case> cases{
      {"money_bank=2147483647", &Game::Shop2_click, ""},
      {"money=2147483600", &Game::RewardAdMoney, "money=2147483647"},
      {"money=2147483600", &Game::RewardAdBank, "money=2147483647 money_bank=0"},
      {"money=-2147483600 money_bank=-200", &Game::RewardAdBank, "money=-2147483648 money_bank=0"},
      {"power_tavor=2147483647", &Game::RewardAdJutsu, ""},
      {"money=2147483600 bingo_pelham=3", &Game::Action1_reward, "bingo_pelham=4 money=2147483647"},
  };
  for (const auto& [given, routine, changes] : cases) {
    // A new player for each row keeps one row's sums out of the next.
    Player player;
    player.Given(given);
    const GameState before = player.state();
    (player.game().*routine)();
    EXPECT_EQ(Differences(before, player.state()), changes) << given;
    EXPECT_EQ(player.game().sv(), static_cast<const Save&>(player.state())) << given;
  }
}

}  // namespace
}  // namespace velmora
