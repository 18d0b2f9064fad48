/*
 * Flattens a stage into lists of plain draw items. One walk over the view puts what can be seen in
 * one list and faded-out pictures in another. The pictures of the screens and videos that may come
 * next are then gathered from their own nodes.
 */
#include "platform/display_list.h"

namespace velmora {
namespace {

/// Every picture that the node's shown descendants hold, faded out or not.
DisplayList ListPictures(const Node& root) {
  std::vector<PlacedNode> placed;
  // Placements start afresh at the root, so they are relative to it, and its own position, pose
  // and picture are left out.
  PlaceChildren(root, placed);
  DisplayList pictures;
  for (const auto& [node, placement] : placed) {
    const auto* image = dynamic_cast<const Image*>(node);
    if (image == nullptr || image->picture.file.empty()) continue;
    pictures.push_back(
        {placement, node->size, DrawnPicture{image->picture.file, image->picture.tint}});
  }
  return pictures;
}

}  // namespace

DisplayList ListDisplay(const Stage& stage) { return ListFrame(stage).shown; }

Frame ListFrame(const Stage& stage) {
  Frame frame;
  for (const auto& [node, placement] : stage.View()) {
    if (node == stage.videos.canvas() && !stage.videos.current().empty()) frame.video = true;
    DisplayList& list = placement.opacity > 0 ? frame.shown : frame.standby;
    if (const auto* image = dynamic_cast<const Image*>(node)) {
      const Picture& picture = image->picture;
      if (picture.file.empty()) continue;
      list.push_back({placement, node->size, DrawnPicture{picture.file, picture.tint}});
    } else if (placement.opacity <= 0) {
      // Faded plates and texts are dropped; only pictures stand by.
      continue;
    } else if (const auto* plate = dynamic_cast<const Plate*>(node)) {
      list.push_back({placement, node->size, plate->style});
    } else if (const auto* label = dynamic_cast<const Label*>(node)) {
      list.push_back({placement, node->size, DrawnText{label->text, label->style}});
    }
  }
  // These positions set the order of the lists, and one that matches no screen exactly adds none.
  for (const Vec2 position : stage.screens_ahead) {
    for (const auto& screen : stage.plane().children()) {
      if (screen->position == position) frame.screens_ahead.push_back(ListPictures(*screen));
    }
  }
  for (const Node* canvas : stage.videos.expected()) {
    frame.videos_ahead.push_back(ListPictures(*canvas));
  }
  return frame;
}

}  // namespace velmora
