#pragma once

#include "platform/core/vector2.h"

namespace hv {

// Scripted pointer gestures, for deterministic runs. Gestures queued between two frames are
// applied in order at the start of the next frame.
class PointerScript {
 public:
  virtual ~PointerScript() = default;
  virtual void Press(Vector2 position) = 0;
  virtual void MoveTo(Vector2 position) = 0;
  virtual void Release() = 0;
};

}  // namespace hv
