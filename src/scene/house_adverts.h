#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/advertising.h"
#include "platform/stage.h"

namespace velmora {

/// An advertising service that needs no network: it shows the village's own posters over the game.
class HouseAdverts : public AdService {
 public:
  enum class Stock { kFull, kEmpty };  ///< With an empty stock every load fails.

  explicit HouseAdverts(Stage& stage, Stock stock = Stock::kFull);
  HouseAdverts(const HouseAdverts&) = delete;
  HouseAdverts& operator=(const HouseAdverts&) = delete;

  void Initialize(std::function<void()> on_ready) override;
  void Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
            LoadCallback on_done) override;
  void DeliverEvents(float seconds) override;

 private:
  class Poster;

  struct Showing {
    float seconds_left;
    Advert::RewardCallback on_reward;
  };

  void Show(AdFormat format, Advert::RewardCallback on_reward);
  void CountDown(float seconds);

  Node& overlay_;
  Image& poster_;
  Button& close_;
  Label& countdown_;
  Stock stock_;
  std::size_t posters_shown_ = 0;
  std::vector<std::function<void()>> pending_;
  std::optional<Showing> showing_;  ///< Until the advertisement may be closed.
};

}  // namespace velmora
