// Loading, choosing and reloading advertisements, against a service that the test answers for.

#include <gmock/gmock.h>

#include <map>

#include "build_settings.h"
#include "support/player.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// From "money_default" to "bank_10", in the order of the build's unit ids.
Names AllSlots() {
  Names slots;
  for (const std::string kind : {"money_", "jutsu_", "bank_"}) {
    // Three kinds of seven tiers give 21 names. The position in this list is what links a name to
    // a unit id: index 10 is "jutsu_4", for example.
    for (const auto* tier : {"default", "1", "2", "4", "6", "8", "10"})
      slots.push_back(kind + tier);
  }
  return slots;
}

/// Records what the game asks of it, by the names of the slots.
struct ManualAds : AdService {
  // Reports its showing and its destruction to the service, so the tests can follow ads that the
  // game owns. It can be shown once; after that CanShow() is false.
  struct Ad : Advert {
    Ad(ManualAds& ads, std::string name) : service(ads), slot(std::move(name)) {}
    ~Ad() override { service.destroyed.push_back(slot); }
    bool CanShow() const override { return !used; }
    void Show(RewardCallback callback) override {
      used = true;
      service.shown.push_back(slot);
      service.on_reward = std::move(callback);
    }
    std::string ResponseInfo() const override { return slot; }

    ManualAds& service;
    std::string slot;
    bool used = false;
  };

  void Initialize(std::function<void()> callback) override { on_ready = std::move(callback); }
  void Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
            LoadCallback on_done) override {
    const auto& ids = settings::kAdUnitIds;
    // An id that is not found yields the length of the id list as its index, and at() throws if
    // that is 21 or more.
    const std::string slot =
        AllSlots().at(static_cast<std::size_t>(std::ranges::find(ids, unit_id) - ids.begin()));
    EXPECT_EQ(format == AdFormat::kInterstitial, slot.starts_with("money")) << slot;
    EXPECT_THAT(request.keywords, ElementsAre(settings::kAdKeyword));
    requested.push_back(slot);
    // A reload overwrites the slot's callback, and Fill leaves it in place, so a test can complete
    // the same request more than once.
    completions[slot] = std::move(on_done);
  }
  void DeliverEvents(float /*seconds*/) override {}

  void Fill(const Names& slots) {
    for (const std::string& slot : slots) {
      completions.at(slot)(std::make_unique<Ad>(*this, slot), std::nullopt);
    }
  }

  std::function<void()> on_ready;
  std::map<std::string, LoadCallback> completions;
  Advert::RewardCallback on_reward;
  Names requested, shown, destroyed;
};

class AdSlotsTest : public testing::Test {
 protected:
  // By the time this body runs, the player member has been built and the game has handed over
  // on_ready; calling it releases the first round of requests.
  AdSlotsTest() {
    EXPECT_THAT(ads.requested, IsEmpty()) << "before the service is ready";
    ads.on_ready();
  }

  // Empties the list as it reads it, so the next check sees only newer requests.
  Names TakeRequests() { return std::exchange(ads.requested, {}); }

  // Must stay declared before player, which is given its address. Members are destroyed in
  // reverse, so ads still exists when the game's remaining advertisements record their destruction
  // in it.
  ManualAds ads;
  Player player{Player::kPastOpening, {.ads = &ads}};
};

TEST_F(AdSlotsTest, AllAreRequestedAndShownFromTheHighestTierDown) {
  EXPECT_EQ(TakeRequests(), AllSlots());
  ads.Fill(AllSlots());
  for (const Routine ask : {&Game::ShowAdBank, &Game::ShowAdJutsu, &Game::ShowAdMoney}) {
    // Seven calls use up the seven tiers; the eighth finds none left and leads to the screen
    // checked next.
    for (int time = 0; time < 8; ++time) (player.game().*ask)();
    EXPECT_EQ(player.ScreenName(), "Action7") << "once all seven are used";
  }
  const Names slots = AllSlots();
  EXPECT_THAT(ads.shown, ElementsAreArray(slots.rbegin(), slots.rend()));
}

TEST_F(AdSlotsTest, EveryCompletionAndRewardIsLogged) {
  ads.Fill({"money_4", "bank_1"});
  ads.completions.at("money_10")(nullptr, "no fill");
  ads.completions.at("jutsu_10")(nullptr, std::nullopt);
  // An advertisement that arrives together with an error counts as a failure, so the later request
  // shows bank_1 and not this higher tier.
  ads.completions.at("bank_10")(std::make_unique<ManualAds::Ad>(ads, "bank_10"), "expired");
  EXPECT_THAT(player.log.errors,
              ElementsAre("interstitial ad failed to load an ad with error : no fill",
                          "Rewarded ad failed to load an ad with error : ",
                          "Rewarded ad failed to load an ad with error : expired"));

  player.game().ShowAdBank();
  EXPECT_THAT(ads.shown, ElementsAre("bank_1"));
  ads.on_reward({.type = "coins", .amount = 2.5});
  EXPECT_THAT(player.log.infos,
              ElementsAre("Interstitial ad loaded with response : money_4",
                          "Rewarded ad loaded with response : bank_1",
                          "Rewarded ad rewarded the user. Type: coins, amount: 2.5."));
  EXPECT_EQ(player.state().money, 1000) << "the report grants nothing more";
}

TEST_F(AdSlotsTest, OnlyTheSlotShownIsReloadedNineSecondsLater) {
  ads.Fill({"money_4", "money_default", "jutsu_2", "bank_8"});
  TakeRequests();
  // The second round shows that a reloaded slot starts its own delay again. The waits of 8.9 and
  // 0.2 seconds enclose the ninth second, and the old advertisement lives until then.
  for (int round = 0; round < 2; ++round) {
    player.Wait(20);
    player.game().ShowAdBank();
    player.game().ShowAdMoney();
    player.Wait(8.9);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(ads.destroyed, IsEmpty());

    player.Wait(0.2);
    // Requests come in slot order, money before bank, although the bank one was shown first.
    EXPECT_THAT(TakeRequests(), ElementsAre("money_4", "bank_8"));
    EXPECT_THAT(std::exchange(ads.destroyed, {}), ElementsAre("money_4", "bank_8"));
    ads.Fill({"money_4", "bank_8"});
  }
}

TEST_F(AdSlotsTest, OneLongFrameDoesNotLoseTheReload) {
  ads.Fill({"jutsu_6"});
  TakeRequests();
  player.game().ShowAdJutsu();
  // A single frame far longer than the nine-second delay; the request must still have been made
  // after one ordinary frame more.
  player.session().app().Frame(100);
  player.Wait(Session::kFrameSeconds);
  EXPECT_THAT(TakeRequests(), ElementsAre("jutsu_6"));
}

TEST_F(AdSlotsTest, AFailedLoadIsNotRetriedAndItsTierIsPassedOver) {
  ads.completions.at("money_10")(nullptr, "no fill");
  ads.Fill({"money_8", "money_1"});
  TakeRequests();
  player.game().ShowAdMoney();
  player.Wait(60);
  ads.completions.at("money_8")(nullptr, "no fill");
  player.Wait(60);
  // Two minutes bring one request, the reload after showing money_8. Neither its failure nor the
  // earlier one of money_10 causes another.
  EXPECT_THAT(TakeRequests(), ElementsAre("money_8"));

  player.game().ShowAdMoney();
  EXPECT_THAT(ads.shown, ElementsAre("money_8", "money_1"));
}

TEST_F(AdSlotsTest, NeitherTheNoticeNorThePromotionUsesOneUp) {
  ads.Fill({"money_4"});
  TakeRequests();
  player.game().ShowAdBank();
  player.TapWhenEnabled("RewardAdRus");
  player.session().outside().online = false;
  player.game().ShowAdMoney();
  // Longer than the reload delay, so a slot wrongly marked as used would show up as a request.
  player.Wait(20);
  EXPECT_THAT(ads.shown, IsEmpty());
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(AdSlotsTest, AnAdvertisementThatIsReplacedIsDestroyed) {
  // The same callback runs twice. One entry in destroyed means the first was dropped and the
  // second is still held.
  ads.Fill({"bank_2", "bank_2"});
  EXPECT_THAT(ads.destroyed, ElementsAre("bank_2"));
}

}  // namespace
}  // namespace velmora
