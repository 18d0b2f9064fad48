#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/advertising.h"
#include "platform/services.h"

namespace velmora {

/// What an advertisement is watched for: coins, a training level, or emptying the piggy bank.
enum class AdKind { kMoney, kJutsu, kBank };

/// Keeps one advertisement loaded for each kind and tier, and reloads a slot a while after its use.
/// A load that fails is not tried again.
class AdSlots {
 public:
  /// The tiers "default", "1", "2", "4", "6", "8" and "10", from the least valuable to the most.
  static constexpr std::size_t kTiers = 7;

  AdSlots(AdService& service, Log& log) : service_(service), log_(log) {}
  AdSlots(const AdSlots&) = delete;
  AdSlots& operator=(const AdSlots&) = delete;

  /// Starts the first load of every slot.
  void AdvertInitialized();
  /// Shows the highest tier that is ready, without waiting for it. False if none is.
  bool ShowBest(AdKind kind);
  /// Starts the delay after which the tier last shown is reloaded.
  void MarkUsed(AdKind kind) { Of(kind).destroy = true; }
  void CountDownReloads(float seconds);

 private:
  static constexpr float kReloadDelay = 10;

  struct Kind {
    std::array<std::unique_ptr<Advert>, kTiers> slots;
    std::optional<std::size_t> block;  ///< The tier last shown.
    bool destroy = false;              ///< Whether that tier waits for its reload.
    float timer_float_destroy = kReloadDelay;
  };

  Kind& Of(AdKind kind) { return kinds_.at(static_cast<std::size_t>(kind)); }
  void AdvertLoad(AdKind kind, std::size_t tier);
  void Request(AdKind kind, std::size_t tier);
  void AdvertLoaded(AdKind kind, std::size_t tier, std::unique_ptr<Advert> advert,
                    const std::optional<std::string>& error);

  AdService& service_;
  Log& log_;
  std::array<Kind, 3> kinds_;
};

}  // namespace velmora
