#pragma once

#include <vector>

#include "platform/core/frame_service.h"
#include "platform/input/pointer.h"
#include "platform/input/pointer_script.h"

namespace hv {

class Engine;

// A scripted pointer. Gestures queued between frames are applied in order when the next frame
// starts; the frame then reports the press, the release and the final position. Installs
// itself as the current pointer and must be destroyed before its engine.
class HeadlessPointer : public Pointer, public PointerScript, public FrameService {
 public:
  explicit HeadlessPointer(Engine& engine);
  ~HeadlessPointer() override;
  HeadlessPointer(const HeadlessPointer&) = delete;
  HeadlessPointer& operator=(const HeadlessPointer&) = delete;

  void Press(Vector2 position) override;
  void MoveTo(Vector2 position) override;
  void Release() override;

  Vector2 position() const override { return position_; }
  Vector2 press_position() const override { return press_position_; }
  bool pressed_this_frame() const override { return pressed_; }
  bool released_this_frame() const override { return released_; }
  bool held() const override { return held_; }

  void OnFrameStart() override;

 private:
  enum class Kind { kPress, kMove, kRelease };
  struct Gesture {
    Kind kind;
    Vector2 position;
  };

  Engine& engine_;
  std::vector<Gesture> queued_;
  Vector2 position_;
  Vector2 press_position_;
  bool pressed_ = false;
  bool released_ = false;
  bool held_ = false;
};

}  // namespace hv
