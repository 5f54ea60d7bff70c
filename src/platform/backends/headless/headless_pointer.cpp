/*
 * Turns queued gestures into pointer state. The scripted calls only append to a queue, so readers
 * see no change until the next OnFrameStart replays it in order and empties it.
 */
#include "platform/backends/headless/headless_pointer.h"

#include "platform/scene/engine.h"

namespace hv {

HeadlessPointer::HeadlessPointer(Engine& engine) : engine_(engine) {
  engine_.AddFrameService(this);
  Pointer::Install(this);
}

HeadlessPointer::~HeadlessPointer() {
  engine_.RemoveFrameService(this);
  if (Pointer::Current() == this) Pointer::Install(nullptr);
}

void HeadlessPointer::Press(Vector2 position) { queued_.push_back({Kind::kPress, position}); }
void HeadlessPointer::MoveTo(Vector2 position) { queued_.push_back({Kind::kMove, position}); }
void HeadlessPointer::Release() { queued_.push_back({Kind::kRelease, {}}); }

void HeadlessPointer::OnFrameStart() {
  // These two flags last one frame, while held_ carries over. A press and a release queued
  // together set both flags and leave held_ false.
  pressed_ = false;
  released_ = false;
  for (const Gesture& g : queued_) {
    switch (g.kind) {
      case Kind::kPress:
        position_ = press_position_ = g.position;
        pressed_ = held_ = true;
        break;
      case Kind::kMove:
        position_ = g.position;
        break;
      case Kind::kRelease:
        // A release without a press is no gesture at all.
        if (held_) released_ = true;
        held_ = false;
        break;
    }
  }
  queued_.clear();
}

}  // namespace hv
