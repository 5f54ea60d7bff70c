/*
 * Describes the box to the physics world and asks for a rebuild whenever its size is set.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace hv {

ColliderShape BoxCollider::shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::kBox;
  shape.size = size_;
  return shape;
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
  Rebuild();
}

}  // namespace hv
