#include "scene/videos/motion.h"

#include <cmath>

namespace velmora::video {
namespace {

/// Two sums for the same moment must not differ by a rounding error, which would swap their keys.
float Snapped(float time) { return std::round(time * 1000) / 1000; }

}  // namespace

Motion& Motion::Over(float seconds, Ease ease) {
  start_ = end_;
  end_ += seconds;
  return Eased(ease);
}

Motion& Motion::Eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Motion& Motion::Arc(Vec2 to, float apex) {
  const float half = (end_ - start_) / 2;
  Motion(clip_, node_, start_).Over(half).Y(apex).Over(half, Ease::kIn).Y(to.y);
  return Eased(Ease::kLinear).X(to.x);
}

Motion& Motion::Set(Channel channel, float value) {
  float& last = node_.pose.*channel;
  clip_.Animate(node_, channel,
                {{Snapped(start_), last, Ease::kLinear}, {Snapped(end_), value, ease_}});
  last = value;
  return *this;
}

}  // namespace velmora::video
