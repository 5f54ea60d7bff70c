#pragma once

#include "platform/physics/collider.h"

namespace hv {

// A ball around the collider's centre.
class SphereCollider : public Collider {
  HV_KIND(SphereCollider)

 public:
  ColliderShape shape() const override;
  float radius() const { return radius_; }
  // A negative radius counts as its size.
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace hv
