#include "platform/display_list.h"

namespace velmora {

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
      continue;
    } else if (const auto* plate = dynamic_cast<const Plate*>(node)) {
      list.push_back({placement, node->size, plate->style});
    } else if (const auto* label = dynamic_cast<const Label*>(node)) {
      list.push_back({placement, node->size, DrawnText{label->text, label->style}});
    }
  }
  return frame;
}

}  // namespace velmora
