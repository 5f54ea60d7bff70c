/*
 * Each setter stores its value and then reports the joint to the world it joined on activation;
 * while the joint is in no world, the value simply waits for the next activation.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/physics_world.h"

namespace hv {

void HingeJoint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void HingeJoint::SetAxis(Vector3 axis) {
  axis_ = axis.SqrMagnitude() > 0 ? axis.Normalized() : Vector3::Right();
  Rebuild();
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  Rebuild();
}

void HingeJoint::OnActivate() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void HingeJoint::OnDeactivate() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

void HingeJoint::Rebuild() {
  if (world_) world_->Changed(*this);
}

}  // namespace hv
