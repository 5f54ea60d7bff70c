#pragma once

#include "platform/core/component.h"
#include "platform/core/vector2.h"

namespace hv {

// The size an element was authored at, on the 1080 × 1920 reference canvas. Its children's
// areas are given against it, whatever size the element takes on another screen's canvas.
class AuthoredArea : public Component {
  HV_KIND(AuthoredArea)

 public:
  Vector2 size;
};

}  // namespace hv
