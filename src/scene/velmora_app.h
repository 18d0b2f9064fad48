#pragma once

#include "ads/promotion.h"
#include "app/game.h"
#include "platform/application.h"

namespace velmora {

/// The whole game on a stage, ready for a front end to run. Constructing it boots and launches it,
/// and throws SceneError if the scene and the rules do not fit each other.
class VelmoraApp : public Application, private SceneLoader {
 public:
  VelmoraApp(Stage& stage, const Services& services);

  void Frame(float seconds) override;
  void Pause(bool paused) override { game_.SaveOnPause(paused); }
  bool Quit() override { return game_.SaveOnQuit(); }
  bool KeepsWindowOpen() const override { return game_.keeps_window_open(); }

  Game& game() { return game_; }

 private:
  void LoadScene(int index) final;
  void LoadMainScene();

  Stage& stage_;
  Services services_;
  Game game_;
  script::Action7 promotion_;
};

}  // namespace velmora
