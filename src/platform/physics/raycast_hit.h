#pragma once

#include "platform/core/vector3.h"

namespace hv {

class Collider;
class SceneObject;

// The nearest collider a ray met, and where.
struct RaycastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;  // the collider's object
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace hv
