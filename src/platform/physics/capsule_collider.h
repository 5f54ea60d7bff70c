#pragma once

#include "platform/physics/collider.h"

namespace hv {

// A cylinder with round caps along the object's y axis; `height` includes the caps and is
// never less than the diameter.
class CapsuleCollider : public Collider {
  HV_KIND(CapsuleCollider)

 public:
  ColliderShape shape() const override;
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
};

}  // namespace hv
