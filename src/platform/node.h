#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace velmora {

/// The part of a node that clips animate, on top of its place in the layout. Children inherit it.
struct Pose {
  float x = 0;
  float y = 0;
  float scale_x = 1;  ///< Negative mirrors.
  float scale_y = 1;
  float rotation = 0;  ///< Degrees, clockwise.
  float opacity = 1;
  float brightness = 1;  ///< 0 is black.
};

/// An object of the scene. A plain node draws nothing and only groups its children.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// Adds a child, which is drawn over its parent and over the children added before it.
  template <typename T = Node>
  T& Add(Vec2 centre = {}, Vec2 extent = {}) {
    auto child = std::make_unique<T>();
    child->position = centre;
    child->size = extent;
    T& added = *child;
    children_.push_back(std::move(child));
    return added;
  }

  void RemoveChildren() { children_.clear(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  /// Places the node in the orientation of the camera's plane, where y grows upwards.
  void SetLocalPosition(Vec2 local) { position = {local.x, -local.y}; }

  std::string name;  ///< What the rules know the node by; empty for decoration.
  Vec2 position;     ///< Of its centre, from its parent's centre.
  Vec2 size;
  bool shown = true;
  Pose pose;

 private:
  std::vector<std::unique_ptr<Node>> children_;
};

struct Picture {
  std::string file{};  ///< Below the picture folder, without extension; empty draws nothing.
  Color tint{};
  std::string name{};  ///< What the rules know the picture by; empty for decoration.
};

/// A slot that stretches one picture over its size.
struct Image : Node {
  Picture picture;
};

struct PlateStyle {
  Color fill{};
  Color outline{};
  float outline_width = 0;
  float radius = 0;

  friend bool operator==(const PlateStyle&, const PlateStyle&) = default;
};

/// A rounded rectangle.
struct Plate : Node {
  PlateStyle style;
};

enum class FontWeight { kMedium, kBold };
enum class TextAlign { kCentre, kTopLeft };

struct TextStyle {
  float size = 30;
  float smallest_size = 22;  ///< A text too long for its label shrinks down to this.
  FontWeight weight = FontWeight::kMedium;
  TextAlign align = TextAlign::kCentre;
  Color color{};
  bool is_path = false;  ///< A file's path, which is cut in its middle where it cannot fit.

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Text wrapped into the node's size.
struct Label : Node {
  std::string text;
  TextStyle style;
};

/// A tappable area, whose look is its children.
struct Button : Node {
  enum class Feedback {
    kPush,   ///< Sinks while pressed and is greyed while disabled.
    kShade,  ///< Darkens a little while pressed.
    kNone,
  };

  std::string routine;  ///< The name of what `on_tap` calls.
  std::function<void()> on_tap;
  Feedback feedback = Feedback::kPush;
  Image* image = nullptr;  ///< The child that shows the button's picture, if it has one.
  bool enabled = true;
  bool pressed = false;
};

}  // namespace velmora
