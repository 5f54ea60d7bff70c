/*
 * Describes the collider as a sphere of the stored radius and calls Rebuild whenever that radius
 * is set.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

namespace hv {

ColliderShape SphereCollider::shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::kSphere;
  shape.radius = radius_;
  return shape;
}

void SphereCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  Rebuild();
}

}  // namespace hv
