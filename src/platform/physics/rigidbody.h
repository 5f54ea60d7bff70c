#pragma once

#include "platform/core/component.h"
#include "platform/core/vector3.h"

namespace hv {

class PhysicsWorld;

// Makes its object a moving body of the current physics world, shaped by the object's
// collider. A dynamic body falls under the world's gravity and writes its placement back to
// its object after each step; a kinematic one follows its object and pushes what it meets.
// Moving the object by hand moves the body there (with its velocity kept).
class Rigidbody : public Component {
  HV_KIND(Rigidbody)

 public:
  // Kilograms; values that are not positive are ignored.
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool is_kinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  // Fractions of the velocity lost per second, 0 to 1.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angular_drag() const { return angular_drag_; }
  void SetAngularDrag(float drag);

  // World units per second, world axes; zero without a world.
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about world axes.
  Vector3 angular_velocity() const;
  void SetAngularVelocity(Vector3 velocity);
  // An instant change of momentum through the centre of mass, in world axes.
  void AddImpulse(Vector3 impulse);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class PhysicsWorld;
  void Rebuild();

  PhysicsWorld* world_ = nullptr;
  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  bool kinematic_ = false;
};

}  // namespace hv
