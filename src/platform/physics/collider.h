#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/vector3.h"

namespace hv {

class PhysicsWorld;

// The unscaled form of a collider, which the world scales by its object's scale when it
// builds the collider.
struct ColliderShape {
  enum class Kind { kBox, kSphere, kCapsule };
  Kind kind = Kind::kBox;
  Vector3 size = Vector3::One();  // box
  float radius = 0.5f;            // sphere and capsule
  float height = 2;               // capsule, along its object's y, caps included
};

// The solid (or, as a trigger, the volume) of its scene object in the current physics world.
// An object takes part with its first collider; with a rigid body on the same object it moves
// with the body, without one it is static and follows its object's transform. Ray casts find
// it by its object's layer.
class Collider : public Component {
 public:
  virtual ColliderShape shape() const = 0;

  // Offset of the shape from the object's origin, in the object's frame.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  // A trigger reports what enters it and stops nothing.
  bool is_trigger() const { return trigger_; }
  void SetIsTrigger(bool trigger);

  // Raised on a trigger with each collider that begins to overlap it, after the step that
  // brought them together.
  Event<Collider*> OnTriggerEnter;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  // The world builds this collider again at its next step.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  Vector3 center_;
  bool trigger_ = false;
};

}  // namespace hv
