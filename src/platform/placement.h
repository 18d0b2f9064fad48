#pragma once

#include <vector>

#include "platform/node.h"

namespace velmora {

/// Where and how a node appears on the screen once the poses of all its ancestors are applied.
struct Placement {
  Vec2 centre;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;
  float brightness = 1;

  friend bool operator==(const Placement&, const Placement&) = default;
};

struct PlacedNode {
  Node* node = nullptr;
  Placement placement;

  bool Contains(Vec2 point) const;
};

/// Appends the shown descendants of `root` in drawing order.
void PlaceChildren(const Node& root, std::vector<PlacedNode>& placed);

}  // namespace velmora
