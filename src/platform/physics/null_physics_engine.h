/*
 * Remembers gravity and the last placement given for each body, so a caller that adds, places and
 * reads back a body gets its own numbers returned. Hinges, steps, velocities and impulses are
 * accepted and dropped.
 */
#pragma once

#include <unordered_map>

#include "platform/physics/physics_engine.h"

namespace hv {

// The engine of builds with no simulation built in: bodies stay where they are put, nothing
// pushes them, no ray meets them and no overlap is reported.
class NullPhysicsEngine : public PhysicsEngine {
 public:
  Vector3 gravity() const override { return gravity_; }
  void SetGravity(Vector3 gravity) override { gravity_ = gravity; }
  void AddBody(BodyId id, const PhysicsBodySpec& spec) override {
    // Adding an id again overwrites its placement, and the rest of the spec is not kept.
    placements_[id] = {spec.position, spec.rotation};
  }
  void RemoveBody(BodyId id) override { placements_.erase(id); }
  void Place(BodyId id, Vector3 position, Quaternion rotation) override {
    // Looked up with find, since operator[] would make an entry for a body never added or already
    // removed.
    if (auto found = placements_.find(id); found != placements_.end()) {
      found->second = {position, rotation};
    }
  }
  std::pair<Vector3, Quaternion> PlacementOf(BodyId id) const override {
    auto found = placements_.find(id);
    // An unknown id reads as the origin, unrotated.
    return found == placements_.end() ? std::pair{Vector3(), Quaternion::Identity()}
                                      : found->second;
  }
  void AddHinge(JointId, BodyId, Vector3, Vector3, std::optional<BodyId>, Vector3,
                Vector3) override {}
  void RemoveHinge(JointId) override {}
  void Step(double) override {}
  std::vector<std::pair<BodyId, BodyId>> Overlaps() const override { return {}; }
  std::optional<PhysicsEngineHit> RayCast(Vector3, Vector3,
                                          const std::function<bool(BodyId)>&) const override {
    return std::nullopt;
  }
  // Zero even after SetVelocityOf, which stores nothing.
  Vector3 VelocityOf(BodyId) const override { return {}; }
  void SetVelocityOf(BodyId, Vector3) override {}
  Vector3 AngularVelocityOf(BodyId) const override { return {}; }
  void SetAngularVelocityOf(BodyId, Vector3) override {}
  void AddImpulseTo(BodyId, Vector3) override {}

 private:
  Vector3 gravity_{0, -9.81f, 0};
  std::unordered_map<BodyId, std::pair<Vector3, Quaternion>> placements_;
};

}  // namespace hv
