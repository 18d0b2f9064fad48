/*
 * Works out where nodes appear by handing each placement down from parent to child. A node joins
 * the list before its children, which gives the drawing order, and a hidden one is left out with
 * all that lies below it. The hit test undoes the same placement's rotation to compare a point
 * with the node's size.
 */
#include "platform/placement.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// With y growing downwards this turns clockwise: {1, 0} by 90 degrees becomes about {0, 1}.
Vec2 Rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// The node's pose, with a button's pressed or disabled look folded in.
Pose EffectivePose(const Node& node) {
  Pose pose = node.pose;
  const auto* button = dynamic_cast<const Button*>(&node);
  if (button == nullptr || button->feedback == Button::Feedback::kNone) return pose;

  const bool pushes = button->feedback == Button::Feedback::kPush;
  // Being disabled outweighs being pressed, so a button disabled while held is not shifted down.
  if (!button->enabled) {
    if (pushes) pose.brightness *= 0.68F;
  } else if (button->pressed) {
    pose.brightness *= pushes ? 0.86F : 0.95F;
    if (pushes) pose.y += 4;
  }
  return pose;
}

Placement Place(const Node& node, const Placement& parent) {
  const Pose pose = EffectivePose(node);
  const Vec2 offset = (node.position + Vec2{pose.x, pose.y}) * parent.scale;
  // A parent mirrored on one axis reverses the sense of turning, so a child's 30 degrees count as
  // -30; mirrored on both, the signs cancel.
  const bool mirrored = parent.scale.x * parent.scale.y < 0;
  return {.centre = parent.centre + Rotated(offset, parent.rotation),
          .scale = parent.scale * Vec2{pose.scale_x, pose.scale_y},
          .rotation = parent.rotation + (mirrored ? -pose.rotation : pose.rotation),
          .opacity = parent.opacity * pose.opacity,
          .brightness = parent.brightness * pose.brightness};
}

void PlaceChildren(const Node& parent, const Placement& placement,
                   std::vector<PlacedNode>& placed) {
  for (const auto& child : parent.children()) {
    if (!child->shown) continue;
    const Placement own = Place(*child, placement);
    placed.push_back({child.get(), own});
    PlaceChildren(*child, own, placed);
  }
}

}  // namespace

bool PlacedNode::Contains(Vec2 point) const {
  const Vec2 offset = Rotated(point - placement.centre, -placement.rotation);
  const Vec2 reach = node->size * placement.scale * 0.5F;
  // Mirroring makes a reach negative, hence the absolute values; the edge itself counts as inside.
  return std::abs(offset.x) <= std::abs(reach.x) && std::abs(offset.y) <= std::abs(reach.y);
}

void PlaceChildren(const Node& root, std::vector<PlacedNode>& placed) {
  PlaceChildren(root, Placement{}, placed);
}

}  // namespace velmora
