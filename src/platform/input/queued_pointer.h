#pragma once

#include <deque>

#include "platform/core/frame_service.h"
#include "platform/input/pointer.h"
#include "platform/input/pointer_script.h"

namespace hv {

// The one pointer of every run: a script, a mouse, a finger or a screen reader's activation
// queues raw gestures between frames, and each frame start takes the moves up to the next press
// or release and that one press or release. A press and a release never land in the same
// frame, so a quick click is still a tap and a swipe that arrives whole still begins and ends.
// Passive: whoever composes the run registers it as a frame service and installs it.
class QueuedPointer : public Pointer, public PointerScript, public FrameService {
 public:
  QueuedPointer() = default;
  QueuedPointer(const QueuedPointer&) = delete;
  QueuedPointer& operator=(const QueuedPointer&) = delete;

  void Press(Vector2 position) override;
  void MoveTo(Vector2 position) override;
  void Release() override;

  Vector2 position() const override { return position_; }
  Vector2 press_position() const override { return press_position_; }
  bool pressed_this_frame() const override { return pressed_; }
  bool released_this_frame() const override { return released_; }
  bool held() const override { return held_; }

  void OnFrameStart() override;

  // Gestures still waiting for a frame.
  std::size_t queued() const { return queued_.size(); }

 private:
  enum class Kind { kPress, kMove, kRelease };
  struct Gesture {
    Kind kind;
    Vector2 position;
  };

  std::deque<Gesture> queued_;
  Vector2 position_;
  Vector2 press_position_;
  bool pressed_ = false;
  bool released_ = false;
  bool held_ = false;
};

}  // namespace hv
