/*
 * Drives a screen that shows a random banner and unlocks its skip button after a count-down.
 * Launch must come first, since the other methods use the controls it binds. Ads_start draws the
 * banner and sets the timer, Tick runs it down, and Button_ads opens the link with the banner's
 * index.
 */
#include "ads/promotion.h"

#include <fmt/core.h>

#include <algorithm>

#include "build_settings.h"
#include "platform/node_index.h"

namespace velmora::script {
namespace {

constexpr int kSecondsBeforeSkip = 5;

}  // namespace

void Action7::Launch(const Stage& stage) {
  const NodeIndex nodes(stage);
  skip_ = nodes.One<Button>("skip");
  ads_ = nodes.One<Button>("ads");
  text_skip_ = nodes.One<Label>("text_skip");
  // One picture is asked for per link, so that rand_ad_ can index both lists.
  sprite_ads_ = BindPictures(stage, "sprite_ads", settings::kPromotionLinks.size());
}

// The promotions are aimed at Russian players, so the screen has no other language.
void Action7::Tick(float seconds) {
  skip_->enabled = timer_int_ <= 0;
  if (skip_->enabled) {
    text_skip_->text = "Пропустить";
    return;
  }
  text_skip_->text = fmt::format("Пропустить через {0} сек.", timer_int_);
  // The label above shows the count from before this step; 4.98 seconds left is then cut to 4 for
  // the next frame.
  timer_float_ = std::max(0.F, timer_float_ - seconds);
  timer_int_ = static_cast<int>(timer_float_);
}

void Action7::Ads_start() {
  rand_ad_ = static_cast<std::size_t>(random_.Range(0, static_cast<int>(sprite_ads_.size())));
  ads_->image->picture = sprite_ads_.at(rand_ad_);
  timer_int_ = kSecondsBeforeSkip;
  timer_float_ = kSecondsBeforeSkip;
}

void Action7::Button_ads() { links_.Open(settings::kPromotionLinks.at(rand_ad_)); }

}  // namespace velmora::script
