#pragma once

// The few things that every screen is made of.

#include <functional>
#include <string>

#include "platform/clip.h"
#include "scene/style.h"

namespace velmora {

/// What a button calls.
struct Action {
  std::string routine;
  std::function<void()> call;
};

Image& AddPicture(Node& parent, std::string file, Vec2 centre, Vec2 size);
Image& AddBackdrop(Node& screen, std::string file);
/// An image that the rules fill.
Image& AddSlot(Node& parent, std::string name, Vec2 centre, Vec2 size);
Label& AddLabel(Node& parent, std::string name, Vec2 centre, Vec2 size, const TextStyle& style);
Plate& AddShape(Node& parent, Vec2 centre, Vec2 size, const PlateStyle& style);
/// Covers the whole screen.
Plate& AddVeil(Node& screen, Color color);

/// An outlined plate over its shadow.
Node& AddPlate(Node& parent, Vec2 centre, Vec2 size, Color fill);
/// A paper plate with a ruled border.
Node& AddPanel(Node& parent, Vec2 centre, Vec2 size);

/// A button with no look of its own yet.
Button& AddButton(Node& parent, Action action, Vec2 centre, Vec2 size);
Button& AddPlateButton(Node& parent, Action action, Vec2 centre, Vec2 size, Color fill);
Button& AddTextButton(Node& parent, Action action, std::string label, Vec2 centre, Vec2 size,
                      Color fill, const TextStyle& text = style::kButtonText);
Button& AddIconButton(Node& parent, Action action, std::string_view icon, Vec2 centre,
                      Vec2 size = style::kIconButtonSize, Color fill = style::kPlum);
Button& AddPictureButton(Node& parent, Action action, Vec2 centre, Vec2 size);

enum class Facing { kRight, kLeft };

/// A slot for a half figure whose cut edge is at `foot`. Moving it forward is moving it along +x,
/// whichever way it faces.
Image& AddFigure(Node& parent, std::string name, Vec2 foot, Facing facing, float scale = 1);

/// A bar that shows how much of a time limit is left.
struct TimeBar {
  Node* frame;
  Node* fill;

  /// Has the bar run from full to empty in the first `seconds` of the clip.
  void RunDown(Clip& clip, float seconds) const;
};

TimeBar AddTimeBar(Node& parent, Vec2 centre, float width);

/// Has a figure step forward into its place as the clip starts.
void StepIn(Clip& clip, Node& figure);
/// Has a node spring to its size as the clip starts.
void PopIn(Clip& clip, Node& node);

}  // namespace velmora
