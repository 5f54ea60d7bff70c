#pragma once

#include "platform/core/vector2.h"
#include "platform/input/pointer.h"

namespace hv {

// A pointer that is never pressed, resting at the screen's origin.
class NullPointer : public Pointer {
 public:
  Vector2 position() const override { return {}; }
  Vector2 press_position() const override { return {}; }
  bool pressed_this_frame() const override { return false; }
  bool released_this_frame() const override { return false; }
  bool held() const override { return false; }
};

}  // namespace hv
