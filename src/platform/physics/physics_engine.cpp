#include "platform/physics/physics_engine.h"

#include <algorithm>
#include <cmath>

namespace hv {

ScaledShape PhysicsBodySpec::scaled_shape() const {
  ScaledShape scaled;
  if (!shape) return scaled;
  // A mirrored object has negative scale, but sizes must not be negative.
  const Vector3 size{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  scaled.kind = shape->kind;
  switch (shape->kind) {
    case ColliderShape::Kind::kBox: {
      const Vector3 half = Vector3::Scale(shape->size, size) * 0.5f;
      scaled.half_extents = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
      break;
    }
    case ColliderShape::Kind::kSphere:
      scaled.radius = shape->radius * std::max({size.x, size.y, size.z});
      break;
    case ColliderShape::Kind::kCapsule:
      scaled.radius = shape->radius * std::max(size.x, size.z);
      // The caps take a radius off each end: height 2 and radius 0.5 leave 1. A capsule squashed
      // shorter than its caps gets 0, a plain sphere.
      scaled.cylinder_height = std::max(0.0f, shape->height * size.y - 2 * scaled.radius);
      break;
  }
  return scaled;
}

}  // namespace hv
