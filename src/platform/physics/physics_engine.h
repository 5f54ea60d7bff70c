#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/physics/collider.h"

namespace hv {

// A collider's solid at its object's scale, in the terms engines build it in.
struct ScaledShape {
  ColliderShape::Kind kind = ColliderShape::Kind::kBox;
  Vector3 half_extents;       // box
  float radius = 0;           // sphere and capsule
  float cylinder_height = 0;  // capsule, between its caps
};

// A body as the world asks an engine to make it: its solid, where it stands and how it moves.
struct PhysicsBodySpec {
  enum class Motion { kStatic, kKinematic, kDynamic };
  Motion motion = Motion::kStatic;
  std::optional<ColliderShape> shape;  // none: a body without a solid
  Vector3 scale = Vector3::One();      // the object's scale, applied to the shape
  Vector3 center;                      // the shape's offset from the origin, scaled
  bool trigger = false;                // reports overlaps and stops nothing
  Vector3 position;
  Quaternion rotation;
  float mass = 1;  // dynamic bodies
  float drag = 0;
  float angular_drag = 0;

  // The shape at the body's scale; a box of nothing when there is no shape.
  ScaledShape scaled_shape() const;
};

// What a ray met first, as the engine knows it.
struct PhysicsEngineHit {
  std::uint32_t body = 0;
  float fraction = 0;  // of the way from the ray's start to its end
  Vector3 point;
  Vector3 normal;
};

// The simulation under a PhysicsWorld. The world keeps the scene's side (which object has
// which collider and body, what changed, trigger entries, layers) and hands an engine plain
// bodies and hinges by number; an engine only simulates them. Bullet natively, Bullet compiled
// for the browser there, and one that never moves anything where neither is built.
class PhysicsEngine {
 public:
  using BodyId = std::uint32_t;  // chosen by the world, never 0
  using JointId = std::uint32_t;

  virtual ~PhysicsEngine() = default;

  virtual Vector3 gravity() const = 0;
  virtual void SetGravity(Vector3 gravity) = 0;

  // A body of the number of none already there.
  virtual void AddBody(BodyId id, const PhysicsBodySpec& spec) = 0;
  virtual void RemoveBody(BodyId id) = 0;
  // Puts a body where its object was moved to, keeping its velocity.
  virtual void Place(BodyId id, Vector3 position, Quaternion rotation) = 0;
  virtual std::pair<Vector3, Quaternion> PlacementOf(BodyId id) const = 0;

  // Holds `body` (pivot and axis in its frame) to `other` (the same pivot and axis in the
  // other's frame) or, with no other, to the world (the pivot and axis in world space). The
  // two bodies stop colliding with each other.
  virtual void AddHinge(JointId id, BodyId body, Vector3 pivot, Vector3 axis,
                        std::optional<BodyId> other, Vector3 other_pivot, Vector3 other_axis) = 0;
  virtual void RemoveHinge(JointId id) = 0;

  virtual void Step(double seconds) = 0;
  // Pairs of bodies whose solids overlap after the last step.
  virtual std::vector<std::pair<BodyId, BodyId>> Overlaps() const = 0;
  // The nearest body from `from` to `to` that `accept` takes.
  virtual std::optional<PhysicsEngineHit> RayCast(
      Vector3 from, Vector3 to, const std::function<bool(BodyId)>& accept) const = 0;

  // Moving bodies only; a static one reads as still and ignores pushes.
  virtual Vector3 VelocityOf(BodyId id) const = 0;
  virtual void SetVelocityOf(BodyId id, Vector3 velocity) = 0;
  virtual Vector3 AngularVelocityOf(BodyId id) const = 0;
  virtual void SetAngularVelocityOf(BodyId id, Vector3 velocity) = 0;
  virtual void AddImpulseTo(BodyId id, Vector3 impulse) = 0;
};

}  // namespace hv
