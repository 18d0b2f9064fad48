#pragma once

#include "platform/clip.h"

namespace velmora::video {

/// Writes a node's keyframes as steps that follow each other:
///
///     Motion(clip, ball, 2).Over(0.5F).Move(goal).Turn(90).Wait(1).Over(0.2F).Fade(0);
///
/// A step starts from the pose that the node was last given, so the motions of one channel must be
/// written in the order in which they happen. Changes before the first step are instant.
class Motion {
 public:
  Motion(Clip& clip, Node& node, float time) : clip_(clip), node_(node), start_(time), end_(time) {}

  /// Begins the next step.
  Motion& Over(float seconds, Ease ease = Ease::kOut);
  /// Changes after the wait are instant.
  Motion& Wait(float seconds) { return Over(seconds).Over(0); }
  /// Another ease for the rest of this step.
  Motion& Eased(Ease ease);

  Motion& X(float x) { return Set(&Pose::x, x); }
  Motion& Y(float y) { return Set(&Pose::y, y); }
  Motion& Move(Vec2 to) { return X(to.x).Y(to.y); }
  Motion& Scale(float x, float y) { return Set(&Pose::scale_x, x).Set(&Pose::scale_y, y); }
  Motion& Scale(float scale) { return Scale(scale, scale); }
  Motion& Turn(float degrees) { return Set(&Pose::rotation, degrees); }
  Motion& Fade(float opacity) { return Set(&Pose::opacity, opacity); }
  Motion& Shade(float brightness) { return Set(&Pose::brightness, brightness); }
  /// Flies for the length of this step like something thrown, as high as `apex`.
  Motion& Arc(Vec2 to, float apex);
  /// A last step.
  void Vanish(float seconds = 0.15F) { Over(seconds, Ease::kLinear).Fade(0); }

 private:
  Motion& Set(Channel channel, float value);

  Clip& clip_;
  Node& node_;
  float start_;
  float end_;
  Ease ease_ = Ease::kLinear;
};

}  // namespace velmora::video
