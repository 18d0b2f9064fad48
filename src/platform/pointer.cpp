/*
 * Turns presses, moves and releases into button taps, with at most one button held at a time.
 */
#include "platform/pointer.h"

namespace velmora {

void Pointer::Press(Vec2 point) {
  Cancel();
  Button* button = stage_.ButtonAt(point);
  if (button == nullptr || !button->enabled) return;
  held_ = button;
  held_->pressed = true;
}

void Pointer::Move(Vec2 point) {
  if (held_ != nullptr) held_->pressed = stage_.ButtonAt(point) == held_;
}

void Pointer::Release(Vec2 point) {
  const Button* button = held_;
  // Letting go first leaves nothing held or marked as pressed while the tap's routine runs.
  Cancel();
  if (button != nullptr && button->enabled && stage_.ButtonAt(point) == button) button->on_tap();
}

void Pointer::Cancel() {
  if (held_ != nullptr) held_->pressed = false;
  held_ = nullptr;
}

}  // namespace velmora
