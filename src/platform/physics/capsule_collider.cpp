/*
 * Describes the capsule to the physics world and asks for a rebuild when a dimension is set.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace hv {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::kCapsule;
  shape.radius = radius_;
  // Radius 1 with height 1.5 gives 2; height_ itself stays unchanged.
  shape.height = std::max(height_, 2 * radius_);
  return shape;
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::fabs(height);
  Rebuild();
}

}  // namespace hv
