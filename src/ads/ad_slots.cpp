/*
 * Requests an advertisement for each pair of kind and tier, shows the best one ready, and renews
 * its slot later. Request empties a slot and asks the service to fill it; the answer reaches
 * AdvertLoaded through a callback. ShowBest records the tier it showed, and once MarkUsed has set
 * the flag, CountDownReloads runs the delay and hands that tier to AdvertLoad, which starts the
 * same path again.
 */
#include "ads/ad_slots.h"

#include <fmt/core.h>

#include <algorithm>

#include "build_settings.h"

namespace velmora {
namespace {

constexpr std::array kKinds{AdKind::kMoney, AdKind::kJutsu, AdKind::kBank};
// Request looks up a unit at kind * kTiers + tier, so the list needs 3 * 7 = 21 entries grouped by
// kind: kJutsu at tier 2 uses entry 9.
static_assert(settings::kAdUnitIds.size() == kKinds.size() * AdSlots::kTiers);

struct Format {
  AdFormat format;
  std::string_view loaded;
  std::string_view failed;
};

constexpr Format kInterstitial{AdFormat::kInterstitial, "Interstitial ad loaded with response : ",
                               "interstitial ad failed to load an ad with error : "};
constexpr Format kRewarded{AdFormat::kRewarded, "Rewarded ad loaded with response : ",
                           "Rewarded ad failed to load an ad with error : "};

const Format& FormatOf(AdKind kind) { return kind == AdKind::kMoney ? kInterstitial : kRewarded; }

/// The reward is granted when the advertisement is asked for, so its report is only logged.
struct AdRewardCallbacks {
  Log& log;

  void operator()(const AdReward& reward) const {
    log.Info(fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type,
                         reward.amount));
  }
};

}  // namespace

void AdSlots::AdvertInitialized() {
  for (const AdKind kind : kKinds) {
    for (std::size_t tier = 0; tier < kTiers; ++tier) Request(kind, tier);
  }
}

bool AdSlots::ShowBest(AdKind kind) {
  Kind& state = Of(kind);
  state.block.reset();
  // The test comes before the decrement, so the body sees 6 down to 0 and the unsigned index never
  // wraps there.
  for (std::size_t tier = kTiers; tier-- > 0;) {
    Advert* advert = state.slots[tier].get();
    if (advert == nullptr || !advert->CanShow()) continue;
    const bool rewarded = FormatOf(kind).format == AdFormat::kRewarded;
    advert->Show(rewarded ? AdRewardCallbacks{log_} : Advert::RewardCallback());
    state.block = tier;
    return true;
  }
  return false;
}

void AdSlots::CountDownReloads(float seconds) {
  for (const AdKind kind : kKinds) {
    Kind& state = Of(kind);
    if (!state.destroy) continue;
    // Truncation ends the wait below 1: from 10 in steps of 0.5, the 19th call leaves 0.5 and the
    // 20th starts the load.
    const auto timer_int_destroy = static_cast<int>(state.timer_float_destroy);
    if (timer_int_destroy >= 1) {
      state.timer_float_destroy = std::max(0.F, state.timer_float_destroy - seconds);
    } else if (state.block) {
      AdvertLoad(kind, *state.block);
    }
  }
}

void AdSlots::AdvertLoad(AdKind kind, std::size_t tier) {
  // Clearing the flag keeps the next frame from requesting again. The delay is refilled here
  // because MarkUsed sets only the flag.
  Of(kind).destroy = false;
  Of(kind).timer_float_destroy = kReloadDelay;
  Request(kind, tier);
}

void AdSlots::Request(AdKind kind, std::size_t tier) {
  // Until a load succeeds the slot stays null, and ShowBest passes over it.
  Of(kind).slots.at(tier).reset();
  service_.Load(FormatOf(kind).format,
                settings::kAdUnitIds.at(static_cast<std::size_t>(kind) * kTiers + tier),
                AdRequest{.keywords = {std::string(settings::kAdKeyword)}},
                [this, kind, tier](std::unique_ptr<Advert> advert, const auto& error) {
                  AdvertLoaded(kind, tier, std::move(advert), error);
                });
}

void AdSlots::AdvertLoaded(AdKind kind, std::size_t tier, std::unique_ptr<Advert> advert,
                           const std::optional<std::string>& error) {
  const Format& format = FormatOf(kind);
  if (!advert || error) {
    log_.Error(std::string(format.failed) + error.value_or(""));
    return;
  }
  // The response must be read before the move below empties the pointer.
  log_.Info(std::string(format.loaded) + advert->ResponseInfo());
  Of(kind).slots.at(tier) = std::move(advert);
}

}  // namespace velmora
