/*
 * Shows local posters as advertisements, with no request leaving the program. Initialize and Load
 * only queue their callbacks; DeliverEvents runs the queue and then moves the countdown on. A
 * loaded advert passes its Show back to the service, which uncovers the overlay and starts the
 * countdown, and when that runs out the close button appears and the reward callback is called.
 */
#include "scene/house_adverts.h"

#include <array>
#include <cmath>
#include <utility>

#include "scene/widgets.h"

namespace velmora {
namespace {

constexpr std::array kPosters{"adverts/noodles", "adverts/dango", "adverts/flowers"};
constexpr float kInterstitialSeconds = 3;
constexpr float kRewardedSeconds = 5;

}  // namespace

class HouseAdverts::Poster : public Advert {
 public:
  Poster(HouseAdverts& service, AdFormat format, std::string unit_id)
      : service_(service), format_(format), unit_id_(std::move(unit_id)) {}

  bool CanShow() const override { return !shown_; }

  void Show(RewardCallback on_reward) override {
    // The flag is set before the service is called, so each advert shows once; a second call does
    // nothing and its callback is dropped.
    if (!std::exchange(shown_, true)) service_.Show(format_, std::move(on_reward));
  }

  std::string ResponseInfo() const override { return "house advertisement for " + unit_id_; }

 private:
  HouseAdverts& service_;
  AdFormat format_;
  std::string unit_id_;
  bool shown_ = false;
};

HouseAdverts::HouseAdverts(Stage& stage, Stock stock)
    : overlay_(stage.overlay),
      poster_(AddBackdrop(overlay_, kPosters[0])),
      close_(AddIconButton(overlay_, {"CloseAdvert", [this] { overlay_.shown = false; }}, "close",
                           {1212, 64})),
      countdown_(AddLabel(overlay_, "text_advert", close_.position, {60, 60}, style::kButtonText)),
      stock_(stock) {
  overlay_.shown = false;
}

void HouseAdverts::Initialize(std::function<void()> on_ready) {
  pending_.push_back(std::move(on_ready));
}

void HouseAdverts::Load(AdFormat format, std::string_view unit_id, const AdRequest& /*request*/,
                        LoadCallback on_done) {
  pending_.emplace_back([this, format, unit = std::string(unit_id), on_done = std::move(on_done)] {
    if (stock_ == Stock::kEmpty) {
      on_done(nullptr, "no advertisement in stock for " + unit);
    } else {
      on_done(std::make_unique<Poster>(*this, format, unit), std::nullopt);
    }
  });
}

void HouseAdverts::DeliverEvents(float seconds) {
  // What these callbacks ask for is delivered before the next frame.
  for (const auto& deliver : std::exchange(pending_, {})) deliver();
  CountDown(seconds);
}

void HouseAdverts::Show(AdFormat format, Advert::RewardCallback on_reward) {
  // The posters take turns, whatever the unit: 0, 1, 2, then 0 again.
  poster_.picture.file = kPosters[posters_shown_++ % kPosters.size()];
  overlay_.shown = true;
  showing_ = {format == AdFormat::kRewarded ? kRewardedSeconds : kInterstitialSeconds,
              std::move(on_reward)};
  // A step of no length sets the close button and the number at once, so a rewarded advert starts
  // at "5" with no way to close it.
  CountDown(0);
}

void HouseAdverts::CountDown(float seconds) {
  if (!showing_) return;
  showing_->seconds_left -= seconds;
  const bool watched = showing_->seconds_left <= 0;
  // The two share one spot, so exactly one of them is shown.
  close_.enabled = close_.image->shown = watched;
  countdown_.shown = !watched;
  if (!watched) {
    // Rounded up: 2.1 seconds left reads "3", and "0" never appears.
    countdown_.text = std::to_string(static_cast<int>(std::ceil(showing_->seconds_left)));
    return;
  }
  // The callback is taken out and the countdown cleared before the call, so a callback that shows
  // another advert starts a new countdown that is not wiped afterwards.
  const Advert::RewardCallback on_reward = std::move(showing_->on_reward);
  showing_.reset();
  if (on_reward) on_reward({.type = "reward", .amount = 1});
}

}  // namespace velmora
