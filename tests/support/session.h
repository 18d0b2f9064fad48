#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pointer.h"
#include "platform/sdl/fonts.h"
#include "platform/system_services.h"
#include "scene/house_adverts.h"
#include "scene/velmora_app.h"

namespace velmora {

struct SessionOptions {
  std::uint32_t seed = 1;
  bool online = true;
  HouseAdverts::Stock stock = HouseAdverts::Stock::kFull;
  AdService* ads = nullptr;  ///< In place of the house advertisements.
};

/// One run of the real game and scene with no window, on a simulated clock.
class Session {
 public:
  static constexpr float kFrameSeconds = 1.F / 60;

  /// What the game has done to the world outside the stage.
  struct Outside : Links, Music, Reachability {
    explicit Outside(bool is_online) : online(is_online) {}
    void Open(std::string_view url) override { links.emplace_back(url); }
    void SetVolume(float to) override { volume = to; }
    bool IsOnline() const override { return online; }

    bool online;
    float volume = 1;
    std::vector<std::string> links;
    std::vector<std::string> clips;
  };

  /// Launches the game and runs its first frame.
  Session(Storage& storage, Log& log, const SessionOptions& options);

  /// Through hit testing, followed by one frame.
  void Tap(Vec2 point);
  void Wait(double seconds);
  /// To the background and back.
  void Pause();

  Stage& stage() { return stage_; }
  VelmoraApp& app() { return app_; }
  Outside& outside() { return outside_; }

 private:
  Stage& RecordingStage();

  Stage stage_;
  Outside outside_;
  SeededRandom random_;
  HouseAdverts house_adverts_;
  sdl::Fonts fonts_;
  VelmoraApp app_;
};

}  // namespace velmora
