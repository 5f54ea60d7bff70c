#include "platform/input/queued_pointer.h"

namespace hv {

void QueuedPointer::Press(Vector2 position) { queued_.push_back({Kind::kPress, position}); }
void QueuedPointer::MoveTo(Vector2 position) { queued_.push_back({Kind::kMove, position}); }
void QueuedPointer::Release() { queued_.push_back({Kind::kRelease, {}}); }

void QueuedPointer::OnFrameStart() {
  pressed_ = false;
  released_ = false;
  while (!queued_.empty()) {
    const Gesture g = queued_.front();
    queued_.pop_front();
    if (g.kind == Kind::kMove) {
      position_ = g.position;
      continue;
    }
    if (g.kind == Kind::kPress) {
      position_ = press_position_ = g.position;
      pressed_ = held_ = true;
      break;
    }
    // A release without a press is no gesture at all.
    if (!held_) continue;
    released_ = true;
    held_ = false;
    break;
  }
}

}  // namespace hv
