#pragma once

#include <map>

#include "platform/physics/physics_engine.h"

namespace hv {

// The browser's simulation: Bullet compiled to WebAssembly on its own (ammo.wasm.js, which the
// page loads once the map is on screen, so that it does not hold up the first visit), driven
// through JavaScript. Bodies are the same Bullet bodies the native build makes, so a bell swings
// the same way in both. Until the simulation has come, bodies and hinges are kept as given and
// nothing moves or is hit; they enter Bullet, placed where they were last put, at its arrival.
class AmmoPhysicsEngine : public PhysicsEngine {
 public:
  // Whether the page loaded the simulation or is loading it; without it, make a
  // NullPhysicsEngine instead.
  static bool Available();

  AmmoPhysicsEngine();
  ~AmmoPhysicsEngine() override;
  AmmoPhysicsEngine(const AmmoPhysicsEngine&) = delete;
  AmmoPhysicsEngine& operator=(const AmmoPhysicsEngine&) = delete;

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
  struct Hinge {
    BodyId body;
    Vector3 pivot, axis;
    std::optional<BodyId> other;
    Vector3 other_pivot, other_axis;
  };
  // Makes the world, with what waits for it, once the simulation is there.
  bool Ready() const;

  int world_ = -1;  // the page's handle of this engine's world; -1 until there is one
  Vector3 gravity_{0, -9.81f, 0};
  std::map<BodyId, PhysicsBodySpec> waiting_bodies_;
  std::map<JointId, Hinge> waiting_hinges_;
};

}  // namespace hv
