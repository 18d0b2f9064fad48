#pragma once

#include "platform/stage.h"

namespace velmora {

/// A mouse or a finger. A tap is a press and a release on one button that is enabled at both.
class Pointer {
 public:
  explicit Pointer(const Stage& stage) : stage_(stage) {}

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  /// Lets go without tapping.
  void Cancel();

 private:
  const Stage& stage_;
  Button* held_ = nullptr;
};

}  // namespace velmora
