#pragma once

#include "platform/core/vector2.h"

namespace hv {

// The primary pointer (mouse button or first touch) as sampled at the start of the frame, in
// screen pixels from the bottom left.
class Pointer {
 public:
  virtual ~Pointer() = default;

  virtual Vector2 position() const = 0;
  // Where the latest press happened; differs from position() when the pointer moved in the
  // same frame as it was pressed.
  virtual Vector2 press_position() const = 0;
  virtual bool pressed_this_frame() const = 0;
  virtual bool released_this_frame() const = 0;
  virtual bool held() const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), a NullPointer that is never pressed. Never null; not owned.
  static Pointer* Current();
  static void Install(Pointer* pointer);
};

}  // namespace hv
