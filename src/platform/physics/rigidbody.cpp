/*
 * Keeps a body's settings in the component and leaves its motion to the physics world. The world
 * is looked up and joined on activation and left on deactivation. Changed settings are stored at
 * once and announced through Rebuild, while velocities and impulses go straight to the world, so
 * without one they read as zero or are dropped.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace hv {

void Rigidbody::SetMass(float mass) {
  // Tested as a negation so that NaN is refused too.
  if (!(mass > 0)) return;
  mass_ = mass;
  Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  kinematic_ = kinematic;
  Rebuild();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::clamp(drag, 0.0f, 1.0f);
  Rebuild();
}

void Rigidbody::SetAngularDrag(float drag) {
  angular_drag_ = std::clamp(drag, 0.0f, 1.0f);
  Rebuild();
}

Vector3 Rigidbody::velocity() const { return world_ ? world_->VelocityOf(*this) : Vector3(); }

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (world_) world_->SetVelocityOf(*this, velocity);
}

Vector3 Rigidbody::angular_velocity() const {
  return world_ ? world_->AngularVelocityOf(*this) : Vector3();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (world_) world_->SetAngularVelocityOf(*this, velocity);
}

void Rigidbody::AddImpulse(Vector3 impulse) {
  if (world_) world_->AddImpulseTo(*this, impulse);
}

void Rigidbody::OnActivate() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void Rigidbody::OnDeactivate() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

void Rigidbody::Rebuild() {
  if (world_) world_->Changed(scene_object());
}

}  // namespace hv
