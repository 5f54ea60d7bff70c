/*
 * Enters the collider in the current world on activation and reports later changes to that same
 * world.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace hv {

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  Rebuild();
}

void Collider::SetIsTrigger(bool trigger) {
  trigger_ = trigger;
  Rebuild();
}

void Collider::OnActivate() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Add(*this);
}

void Collider::OnDeactivate() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

void Collider::Rebuild() {
  // An inactive collider has no world; its new values count once it is activated.
  if (world_) world_->Changed(scene_object());
}

}  // namespace hv
