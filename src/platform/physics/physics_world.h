#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/frame_service.h"
#include "platform/core/vector3.h"
#include "platform/physics/physics_engine.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/ray.h"

namespace hv {

class Collider;
class FrameLoop;
class HingeJoint;
class Rigidbody;
class SceneObject;

// The 3D physics of the run: gravity, rigid bodies, colliders, hinges, triggers and layered ray
// casts, simulated by the PhysicsEngine its caller chooses. It steps at a fixed rate
// at the start of each frame, as many steps as the frame's scaled time holds, so the same
// frames give the same motion; a time scale of 0 holds it still. Scene objects and bodies stay
// in step both ways: before each step a body takes its object's placement if something else
// moved the object, and after it a dynamic body writes its placement back.
//
// The world installs itself as the current one and joins the frame loop's services; the loop
// (the engine) must outlive it. Colliders, bodies and joints join the current world when they are
// activated and are built at its next step or ray cast. Until a world is installed, a world
// that never steps stands in, on NullPhysicsEngine: bodies stay where they are.
class PhysicsWorld : public FrameService {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;
  // Steps one frame may run; time beyond them is dropped rather than caught up.
  static constexpr int kMaxStepsPerFrame = 8;

  PhysicsWorld(FrameLoop& loop, std::unique_ptr<PhysicsEngine> engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Never null: the world that never steps while none is installed.
  static PhysicsWorld* Current();
  static void Install(PhysicsWorld* world);

  // World units per second squared; (0, -9.81, 0) at first.
  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);

  // Runs the fixed steps due in this frame.
  void OnFrameStart() override;
  // One fixed step, with its trigger entries reported.
  void Step();
  std::uint64_t step_count() const { return steps_; }

  // The nearest collider along the whole ray (however far) whose object is on one of
  // `layers`, all layers when empty; triggers count.
  std::optional<RaycastHit> Raycast(const Ray& ray, const std::vector<std::string>& layers = {});

  // Component side.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(HingeJoint& joint);
  void Remove(HingeJoint& joint);
  // The object's body is built again before the next step.
  void Changed(SceneObject& object);
  void Changed(HingeJoint& joint);
  Vector3 VelocityOf(const Rigidbody& body);
  void SetVelocityOf(const Rigidbody& body, Vector3 velocity);
  Vector3 AngularVelocityOf(const Rigidbody& body);
  void SetAngularVelocityOf(const Rigidbody& body, Vector3 velocity);
  void AddImpulseTo(const Rigidbody& body, Vector3 impulse);

 private:
  // The stand-in world, stepped by nobody.
  PhysicsWorld();
  static PhysicsWorld& Unstepped();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  FrameLoop* loop_ = nullptr;
  double pending_ = 0;
  std::uint64_t steps_ = 0;
};

}  // namespace hv
