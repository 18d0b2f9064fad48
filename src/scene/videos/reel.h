#pragma once

#include "scene/videos/motion.h"

namespace velmora::video {

/// A clip that is being written from its start to its end.
struct Reel {
  Motion Animate(Node& node, float delay = 0) { return {clip, node, now + delay}; }

  Clip clip;
  float now = 0;
};

}  // namespace velmora::video
