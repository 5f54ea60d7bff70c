#pragma once

#include "platform/physics/collider.h"

namespace hv {

// A box, `size` along the object's axes.
class BoxCollider : public Collider {
  HV_KIND(BoxCollider)

 public:
  ColliderShape shape() const override;
  Vector3 size() const { return size_; }
  // Negative sides count as their size.
  void SetSize(Vector3 size);

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace hv
