/*
 * Builds screens out of nodes. The Add functions hang nodes under a parent, set their look and
 * hand them back for the caller to extend. Bigger pieces are stacked from smaller ones: a text
 * button is a plate button plus a label, and a plate button is a bare button plus a plate. Parts
 * are placed relative to their own parent node, later ones lying over earlier ones. The remaining
 * functions write key frames into a clip that the caller passes in.
 */
#include "scene/widgets.h"

#include <algorithm>

namespace velmora {
namespace {

// A quarter of the height, capped at 22: a plate 60 high gets 15, one 88 or higher gets 22.
float CornerRadius(Vec2 size) { return std::min(22.F, size.y / 4); }

}  // namespace

Image& AddPicture(Node& parent, std::string file, Vec2 centre, Vec2 size) {
  auto& image = parent.Add<Image>(centre, size);
  image.picture.file = std::move(file);
  return image;
}

Image& AddBackdrop(Node& screen, std::string file) {
  return AddPicture(screen, std::move(file), kScreenCentre, kScreenSize);
}

Image& AddSlot(Node& parent, std::string name, Vec2 centre, Vec2 size) {
  auto& slot = parent.Add<Image>(centre, size);
  slot.name = std::move(name);
  slot.picture.name = "sprite_empty[0]";
  return slot;
}

Label& AddLabel(Node& parent, std::string name, Vec2 centre, Vec2 size, const TextStyle& style) {
  auto& label = parent.Add<Label>(centre, size);
  label.name = std::move(name);
  label.style = style;
  return label;
}

Plate& AddShape(Node& parent, Vec2 centre, Vec2 size, const PlateStyle& style) {
  auto& shape = parent.Add<Plate>(centre, size);
  shape.style = style;
  return shape;
}

Plate& AddVeil(Node& screen, Color color) {
  return AddShape(screen, kScreenCentre, kScreenSize, {.fill = color});
}

Node& AddPlate(Node& parent, Vec2 centre, Vec2 size, Color fill) {
  Node& plate = parent.Add(centre, size);
  const float radius = CornerRadius(size);
  // The shadow goes in first, so that the plate covers all of it but the 6 units that stick out
  // below.
  AddShape(plate, {0, 6}, size, {.fill = style::kInk, .radius = radius}).pose.opacity = 0.35F;
  AddShape(plate, {}, size, {fill, style::kInk, style::kOutline, radius});
  return plate;
}

Node& AddPanel(Node& parent, Vec2 centre, Vec2 size) {
  Node& panel = AddPlate(parent, centre, size, style::kPaper);
  // The border lies 11 units inside on every side, and its radius is 9 smaller to follow the outer
  // corner, such as 13 within 22.
  AddShape(panel, {}, size - Vec2{22, 22},
           {style::kPaper, style::kPaperShade, 2, CornerRadius(size) - 9});
  return panel;
}

Button& AddButton(Node& parent, Action action, Vec2 centre, Vec2 size) {
  auto& button = parent.Add<Button>(centre, size);
  button.routine = std::move(action.routine);
  button.on_tap = std::move(action.call);
  return button;
}

Button& AddPlateButton(Node& parent, Action action, Vec2 centre, Vec2 size, Color fill) {
  Button& button = AddButton(parent, std::move(action), centre, size);
  AddPlate(button, {}, size, fill);
  return button;
}

Button& AddTextButton(Node& parent, Action action, std::string label, Vec2 centre, Vec2 size,
                      Color fill, const TextStyle& text) {
  Button& button = AddPlateButton(parent, std::move(action), centre, size, fill);
  AddLabel(button, std::move(label), {}, size - Vec2{28, 12}, text);
  return button;
}

Button& AddIconButton(Node& parent, Action action, std::string_view icon, Vec2 centre, Vec2 size,
                      Color fill) {
  Button& button = AddPlateButton(parent, std::move(action), centre, size, fill);
  button.image = &AddPicture(button, "icons/" + std::string(icon), {}, {60, 60});
  return button;
}

Button& AddPictureButton(Node& parent, Action action, Vec2 centre, Vec2 size) {
  Button& button = AddButton(parent, std::move(action), centre, size);
  button.image = &button.Add<Image>({}, size);
  return button;
}

// The mirroring sits on a separate stand, so the returned image keeps its own x and scale free for
// animation, while the stand's -1 turns the image's +x to the left. The image is raised by half
// its height to rest on `foot`.
Image& AddFigure(Node& parent, std::string name, Vec2 foot, Facing facing, float scale) {
  Node& stand = parent.Add(foot);
  if (facing == Facing::kLeft) stand.pose.scale_x = -1;
  const Vec2 size = style::kFigureSize * scale;
  return AddSlot(stand, std::move(name), {0, -size.y / 2}, size);
}

void TimeBar::RunDown(Clip& clip, float seconds) const {
  clip.Animate(*fill, &Pose::scale_x, {{0, 1}, {seconds, 0, Ease::kLinear}});
}

TimeBar AddTimeBar(Node& parent, Vec2 centre, float width) {
  Node& frame = AddShape(parent, centre, {width + 12, 24}, {.fill = style::kInk, .radius = 7});
  // The fill hangs from its left end, so that scaling shortens it from the right.
  Node& fill = frame.Add({-width / 2, 0});
  // With a width of 200 the fill's origin is at -100 and its plate reaches 200 to the right; at
  // scale 0.5 it covers -100 to 0.
  AddShape(fill, {width / 2, 0}, {width, 12}, {.fill = style::kGold});
  return {&frame, &fill};
}

// Ends at x 0, so it needs a node that rests at 0 within its parent, as the image from AddFigure
// does.
void StepIn(Clip& clip, Node& figure) {
  clip.Animate(figure, &Pose::x, {{0, -40}, {style::kOpeningSeconds, 0}});
}

// Both scales end at 1, so a mirrored node would lose its -1 and turn round.
void PopIn(Clip& clip, Node& node) {
  for (const Channel scale : {&Pose::scale_x, &Pose::scale_y}) {
    clip.Animate(node, scale, {{0, 0.75F}, {style::kOpeningSeconds, 1, Ease::kOvershoot}});
  }
}

}  // namespace velmora
