#pragma once

#include "platform/core/vector3.h"

namespace hv {

// A half-line: an origin and a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hv
