#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/physics/rigidbody.h"

namespace hv {

class PhysicsWorld;

// Holds its object's rigid body to a pivot it turns about, as a bell hangs from its beam: to
// the connected body when one is set, else to the world where the pivot stands when the joint
// is made. Bodies joined this way do not collide with each other.
class HingeJoint : public Component {
  HV_KIND(HingeJoint)

 public:
  // The pivot, in this object's frame (scaled with it).
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);
  // The axis turned about, in this object's frame; a zero axis counts as x.
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  Rigidbody* connected_body() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody* body);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class PhysicsWorld;
  void Rebuild();

  PhysicsWorld* world_ = nullptr;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::Right();
  Ref<Rigidbody> connected_;
};

}  // namespace hv
