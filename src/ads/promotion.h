#pragma once

#include "app/scene_refs.h"
#include "platform/services.h"

namespace velmora::script {

/// Runs the promotion screen: a banner picked at random, and a count-down to its skip button.
class Action7 {
 public:
  Action7(Random& random, Links& links) : random_(random), links_(links) {}

  /// Binds the screen's controls; throws SceneError if one is missing.
  void Launch(const Stage& stage);
  void Tick(float seconds);
  void Ads_start();
  void Button_ads();

 private:
  Random& random_;
  Links& links_;
  Button* skip_ = nullptr;
  Button* ads_ = nullptr;
  Label* text_skip_ = nullptr;
  Pictures sprite_ads_;
  std::size_t rand_ad_ = 0;
  float timer_float_ = 0;
  int timer_int_ = 0;
};

}  // namespace velmora::script
