#pragma once

#include <memory>

#include "platform/physics/physics_engine.h"

namespace hv {

// The native simulation, on Bullet's discrete dynamics world. Its headers stay in the source,
// so that only this library's users need Bullet. Bullet's world (some megabytes of pools) is built
// when the first body comes, so that a run whose games are never opened does without it.
class BulletPhysicsEngine : public PhysicsEngine {
 public:
  BulletPhysicsEngine();
  ~BulletPhysicsEngine() override;

  Vector3 gravity() const override;
  void SetGravity(Vector3 gravity) override;
  void AddBody(BodyId id, const PhysicsBodySpec& spec) override;
  void RemoveBody(BodyId id) override;
  void Place(BodyId id, Vector3 position, Quaternion rotation) override;
  std::pair<Vector3, Quaternion> PlacementOf(BodyId id) const override;
  void AddHinge(JointId id, BodyId body, Vector3 pivot, Vector3 axis, std::optional<BodyId> other,
                Vector3 other_pivot, Vector3 other_axis) override;
  void RemoveHinge(JointId id) override;
  void Step(double seconds) override;
  std::vector<std::pair<BodyId, BodyId>> Overlaps() const override;
  std::optional<PhysicsEngineHit> RayCast(Vector3 from, Vector3 to,
                                          const std::function<bool(BodyId)>& accept) const override;
  Vector3 VelocityOf(BodyId id) const override;
  void SetVelocityOf(BodyId id, Vector3 velocity) override;
  Vector3 AngularVelocityOf(BodyId id) const override;
  void SetAngularVelocityOf(BodyId id, Vector3 velocity) override;
  void AddImpulseTo(BodyId id, Vector3 impulse) override;

 private:
  struct Impl;
  Impl& World();

  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace hv
