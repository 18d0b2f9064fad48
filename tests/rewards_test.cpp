// The three offers, by taps alone: with a house advertisement, offline, and with the promotion.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "build_settings.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The reward is the text that Differences gives against the state before, so it names each field
// that may change and thereby forbids other changes.
struct Offer {
  std::string_view button;
  std::vector<std::string_view> way;  ///< From the village map.
  std::string_view reward;
  std::string_view next_screen;
  double advert_seconds;
};

// A new game has 800 coins and 200 in the bank: this offer adds 200 new coins, while kBank moves
// the banked 200 over, and both end at 1000.
const Offer kCoins{"ShowAdMoney", {"Velmora0", "Shop1"}, "money=1000", "Map0", 3};
const Offer kBank{
    "ShowAdBank", {"Velmora0", "Shop1", "Shop2"}, "money=1000 money_bank=0", "Map0", 5};
const Offer kTraining{"ShowAdJutsu", {"Velmora2", "Action3"}, "power_tavor=4", "Action3", 5};
const std::vector<Offer> kOffers{kCoins, kBank, kTraining};

constexpr SessionOptions kNoAdverts{.stock = HouseAdverts::Stock::kEmpty};

/// From the home, the map or any screen that leads straight to it.
void WalkTo(Player& player, const Offer& offer) {
  if (player.ScreenName() != "Map0") player.Tap("Map_handler");
  for (const std::string_view button : offer.way) player.Tap(button);
}

void AskFor(Player& player, const Offer& offer) {
  WalkTo(player, offer);
  player.TapWhenEnabled(offer.button);
}

TEST(Rewards, ArePaidAtOnceBehindAnAdvertisementThatBlocksTheGame) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.button);
    Player player;
    const GameState before = player.state();
    AskFor(player, offer);
    EXPECT_EQ(Differences(before, player.state()), offer.reward);
    // The reward is in the save while the advertisement still covers the game, so closing it later
    // must add nothing.
    EXPECT_EQ(player.game().sv(), static_cast<const Save&>(player.state()));
    EXPECT_THAT(player.ButtonsInView(), ElementsAre("CloseAdvert"));

    player.log.infos.clear();
    // The two waits close in on the moment from both sides: for 3 seconds the button is disabled
    // at 2.9 and can be tapped at 3.1.
    player.Wait(offer.advert_seconds - 0.1);
    EXPECT_FALSE(player.CanTap("CloseAdvert"));
    EXPECT_THAT(player.log.infos, IsEmpty());
    player.Wait(0.2);
    player.Tap("CloseAdvert");
    EXPECT_EQ(player.ScreenName(), offer.next_screen);
    EXPECT_EQ(Differences(before, player.state()), offer.reward);
    EXPECT_THAT(player.log.infos, SizeIs(offer.button == kCoins.button ? 0 : 1));
  }
}

TEST(Rewards, CoinsAndThePiggyBankShareOneCoolDownAndTrainingHasItsOwn) {
  for (const Offer& used : kOffers) {
    for (const Offer& next : kOffers) {
      SCOPED_TRACE(fmt::format("{}, then {}", used.button, next.button));
      Player player;
      AskFor(player, used);
      // After this wait a shared cool-down is still running, and 1.1 seconds more end it.
      player.Wait(58);
      player.Tap("CloseAdvert");
      WalkTo(player, next);
      // True when both offers are training or neither is: coins and bank give false == false,
      // coins and training false == true.
      const bool shared = (used.button == kTraining.button) == (next.button == kTraining.button);
      EXPECT_EQ(player.CanTap(next.button), !shared);
      player.Wait(1.1);
      EXPECT_TRUE(player.CanTap(next.button));
    }
  }
}

TEST(Rewards, NeverRunOutBecauseTheSlotsReload) {
  Player player;
  for (int advert = 0; advert < 9; ++advert) {
    AskFor(player, kCoins);
    player.TapWhenEnabled("CloseAdvert");
  }
  // 800 at the start and 200 for each of nine advertisements make 2600, so each showing must have
  // paid.
  EXPECT_EQ(player.state().money, 800 + 9 * 200);
  EXPECT_THAT(player.log.errors, IsEmpty());
}

TEST(Rewards, AHouseAdvertisementShowsOnlyOnce) {
  Stage stage;
  HouseAdverts service(stage);
  std::unique_ptr<Advert> advert;
  // The callback runs from DeliverEvents and not inside Load, so advert stays null until events
  // are delivered.
  service.Load(
      AdFormat::kRewarded, "unit", {},
      [&](std::unique_ptr<Advert> loaded, const auto& /*error*/) { advert = std::move(loaded); });
  ASSERT_EQ(advert, nullptr) << "a load completes later";
  service.DeliverEvents(0);
  ASSERT_TRUE(advert != nullptr && advert->CanShow());
  advert->Show({});
  EXPECT_FALSE(advert->CanShow());
}

TEST(Rewards, TrainingRaisesTheCurrentCharacterUpToTheCap) {
  Player player("lang=eng quest_tavor=9 player=dorvan power_dorvan=12");
  const GameState before = player.state();
  AskFor(player, kTraining);
  player.TapWhenEnabled("CloseAdvert");
  EXPECT_EQ(Differences(before, player.state()), "power_dorvan=13");
  EXPECT_TRUE(player.Sees("object_action3[12]"));
  // 61 seconds outlast the cool-down, so it is the cap of 13 that keeps the button disabled.
  player.Wait(61);
  EXPECT_FALSE(player.CanTap(kTraining.button));
}

TEST(Rewards, OfflineANoticeOpensAndNothingIsSpent) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.button);
    Player player(Player::kPastOpening, {.online = false});
    const GameState before = player.state();
    AskFor(player, offer);
    EXPECT_EQ(player.TextOf("text_action5[0]"), "Back");
    EXPECT_EQ(
        player.TextOf("text_action5[1]"),
        "An internet connection\nis required to view ads.\n\nTurn on the internet and restart the game!");
    EXPECT_EQ(Differences(before, player.state()), "");

    player.session().outside().online = true;
    WalkTo(player, offer);
    // A plain Tap does not wait for the button, so this also shows that the failed attempt started
    // no cool-down, and that the same session pays once it is online.
    player.Tap(offer.button);
    EXPECT_EQ(Differences(before, player.state()), offer.reward);
  }
}

TEST(Promotion, StandsInForAMissingAdvertisementAndItsSkipPaysOnce) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.button);
    Player player(Player::kPastOpening, kNoAdverts);
    const GameState before = player.state();
    AskFor(player, offer);
    EXPECT_THAT(player.log.errors, SizeIs(21));

    EXPECT_EQ(player.TextOf("text_skip"), "Пропустить через 5 сек.");
    // The waits add up to 3.9 seconds, with 4, 3, 2 and 1 shown in turn at 0.9, 1.9, 2.9 and 3.9;
    // the next 0.2 seconds free the button.
    for (int left = 4; left >= 1; --left) {
      EXPECT_FALSE(player.CanTap("RewardAdRus"));
      player.Wait(left == 4 ? 0.9 : 1);
      EXPECT_EQ(player.TextOf("text_skip"), fmt::format("Пропустить через {} сек.", left));
    }
    EXPECT_FALSE(player.CanTap("RewardAdRus"));
    EXPECT_EQ(Differences(before, player.state()), "");

    player.Wait(0.2);
    EXPECT_EQ(player.TextOf("text_skip"), "Пропустить");
    player.Tap("RewardAdRus");
    EXPECT_EQ(player.ScreenName(), offer.next_screen);
    EXPECT_EQ(Differences(before, player.state()), offer.reward);
    // The skip must also start the offer's cool-down, or the same reward could be taken again at
    // once.
    WalkTo(player, offer);
    EXPECT_FALSE(player.CanTap(offer.button));
  }
}

TEST(Promotion, PicksAnewEachTimeAndOpensTheLinkOfItsPicture) {
  Player player(Player::kPastOpening, kNoAdverts);
  std::set<std::pair<std::string, std::string>> seen;
  for (int visit = 0; visit < 30; ++visit) {
    // Called directly because the button's cool-down would stand in the way of thirty visits in a
    // row.
    player.game().ShowAdMoney();
    player.Tap("Button_ads");
    seen.emplace(player.PictureIn("ads"), player.session().outside().links.back());
    EXPECT_FALSE(player.CanTap("RewardAdRus"));
    player.session().app().Frame(100);
    player.Wait(Session::kFrameSeconds);
    EXPECT_TRUE(player.CanTap("RewardAdRus"));
  }
  // Three pairs in all also means that no picture opened a second link, which would have added a
  // fourth.
  EXPECT_THAT(seen, ElementsAre(Pair("sprite_ads[0]", settings::kMakerPage),
                                Pair("sprite_ads[1]", settings::kPromotionLinks[1]),
                                Pair("sprite_ads[2]", settings::kPromotionLinks[2])));
}

}  // namespace
}  // namespace velmora
