#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velmora {

enum class AdFormat { kInterstitial, kRewarded };

struct AdRequest {
  std::set<std::string> keywords;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

/// One loaded full-screen advertisement. Destroying it releases it, but does not end its showing.
class Advert {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;

  virtual ~Advert() = default;
  virtual bool CanShow() const = 0;
  /// Returns at once. A rewarded advertisement calls `on_reward` when it has been watched.
  virtual void Show(RewardCallback on_reward) = 0;
  virtual std::string ResponseInfo() const = 0;
};

class AdService {
 public:
  using LoadCallback =
      std::function<void(std::unique_ptr<Advert> advert, const std::optional<std::string>& error)>;

  virtual ~AdService() = default;
  /// Returns at once; `on_ready` follows later.
  virtual void Initialize(std::function<void()> on_ready) = 0;
  /// Returns at once; `on_done` follows later, exactly once.
  virtual void Load(AdFormat format, std::string_view unit_id, const AdRequest& request,
                    LoadCallback on_done) = 0;
  /// Called between frames. Callbacks run from here and nowhere else, so always on the main thread.
  virtual void DeliverEvents(float seconds) = 0;
};

}  // namespace velmora
