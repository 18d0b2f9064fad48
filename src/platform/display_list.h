#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/stage.h"

namespace velmora {

struct DrawnPicture {
  std::string file;
  Color tint;

  friend bool operator==(const DrawnPicture&, const DrawnPicture&) = default;
};

struct DrawnText {
  std::string text;
  TextStyle style;

  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

struct DrawItem {
  Placement placement;
  Vec2 size;
  std::variant<DrawnPicture, PlateStyle, DrawnText> content;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// One frame as plain values, back to front. Equal lists look the same, so a frame equal to the one
/// before need not be drawn.
using DisplayList = std::vector<DrawItem>;

DisplayList ListDisplay(const Stage& stage);

/// One frame, and what the frames after it may need at any moment.
struct Frame {
  DisplayList shown;
  /// The pictures on the screen that are faded out for now, for a clip to bring back.
  DisplayList standby;
  /// A video fills the screen, from pictures of no more than 1080 lines.
  bool video = false;
  /// The pictures of what a tap may bring on next: of the screens one tap away, nearest first, and
  /// of the videos that may follow.
  std::vector<DisplayList> screens_ahead;
  std::vector<DisplayList> videos_ahead;
};

Frame ListFrame(const Stage& stage);

}  // namespace velmora
