#include "platform/backends/web/ammo_physics_engine.h"

#include <emscripten.h>

namespace hv {
namespace {

// Kinds of vector the page reads and writes for a body.
constexpr int kVelocity = 0;
// The scripts compare with the literals 0 and 1 rather than these names, so the values must change
// on both sides together. A read takes every kind but 0 as angular velocity, which leaves kImpulse
// for writing only.
constexpr int kAngularVelocity = 1;
constexpr int kImpulse = 2;

// Every world is an entry of Module.hvAmmoWorlds with the Bullet objects it owns; bodies and
// hinges are found by the numbers the physics world gave them.
// clang-format off
EM_JS(int, hv_ammo_loaded, (), {
  return typeof Module.hvAmmo === "object" && Module.hvAmmo !== null ? 1 : 0;
});

EM_JS(int, hv_ammo_coming, (), {
  return Module.hvAmmoComing === true ? 1 : 0;
});

// Builds a world and returns its handle. A slot that hv_ammo_destroy set to null is used again
// before the array grows: with [a, null, c] the next handle is 1, with [a, b, c] it is 3.
EM_JS(int, hv_ammo_create, (), {
  const A = Module.hvAmmo;
  const w = { A: A, bodies: new Map(), hinges: new Map() };
  w.configuration = new A.btDefaultCollisionConfiguration();
  w.dispatcher = new A.btCollisionDispatcher(w.configuration);
  w.broadphase = new A.btDbvtBroadphase();
  w.solver = new A.btSequentialImpulseConstraintSolver();
  w.world = new A.btDiscreteDynamicsWorld(w.dispatcher, w.broadphase, w.solver, w.configuration);
  w.v = [new A.btVector3(0, 0, 0), new A.btVector3(0, 0, 0), new A.btVector3(0, 0, 0),
         new A.btVector3(0, 0, 0)];
  w.q = new A.btQuaternion(0, 0, 0, 1);
  w.t = new A.btTransform();
  w.v[0].setValue(0, -9.81, 0);
  w.world.setGravity(w.v[0]);
  // What a hinge to the world holds on to: a body that never moves and is not in the world.
  w.fixedShape = new A.btEmptyShape();
  w.v[0].setValue(0, 0, 0);
  const info = new A.btRigidBodyConstructionInfo(0, null, w.fixedShape, w.v[0]);
  w.fixed = new A.btRigidBody(info);
  A.destroy(info);
  // A placement (position xyz, rotation xyzw) as the transform w.t.
  w.transform = function (p) {
    // Overwrites w.v[0], w.q and w.t, and returns w.t itself rather than a copy. Callers use w.t
    // again straight afterwards, which works only while nothing else has written to it.
    w.t.setIdentity();
    w.v[0].setValue(p[0], p[1], p[2]);
    w.t.setOrigin(w.v[0]);
    w.q.setValue(p[3], p[4], p[5], p[6]);
    w.t.setRotation(w.q);
    return w.t;
  };
  Module.hvAmmoWorlds = Module.hvAmmoWorlds || [];
  let handle = Module.hvAmmoWorlds.indexOf(null);
  if (handle < 0) handle = Module.hvAmmoWorlds.push(null) - 1;
  Module.hvAmmoWorlds[handle] = w;
  return handle;
});

// Frees in order of dependence: hinges before the bodies they join, each body before its shape,
// and the world before the solver, broadphase, dispatcher and configuration it was built on. The
// handle is invalid afterwards, and a later world may receive the same number.
EM_JS(void, hv_ammo_destroy, (int handle), {
  const w = Module.hvAmmoWorlds[handle];
  const A = w.A;
  for (const hinge of w.hinges.values()) { w.world.removeConstraint(hinge); A.destroy(hinge); }
  for (const body of w.bodies.values()) {
    w.world.removeRigidBody(body.object);
    A.destroy(body.object);
    A.destroy(body.shape);
    // Only an off-centre shape has a child. The compound refers to it without owning it, so it
    // needs a destroy of its own.
    if (body.child) A.destroy(body.child);
  }
  A.destroy(w.fixed);
  A.destroy(w.fixedShape);
  for (const v of w.v) A.destroy(v);
  A.destroy(w.q);
  A.destroy(w.t);
  A.destroy(w.world);
  A.destroy(w.solver);
  A.destroy(w.broadphase);
  A.destroy(w.dispatcher);
  A.destroy(w.configuration);
  Module.hvAmmoWorlds[handle] = null;
});

// Bullet passes a new gravity on to the active bodies already in the world and skips sleeping
// ones, which is one reason why bodies that can move are kept awake.
EM_JS(void, hv_ammo_set_gravity, (int handle, double x, double y, double z), {
  const w = Module.hvAmmoWorlds[handle];
  w.v[0].setValue(x, y, z);
  w.world.setGravity(w.v[0]);
});

// spec: motion (0 static, 1 kinematic, 2 dynamic), shape (-1 none, 0 box, 1 sphere,
// 2 capsule), half extents xyz, radius, cylinder height, centre xyz, trigger, position xyz,
// rotation xyzw, mass, drag, angular drag.
EM_JS(void, hv_ammo_add_body, (int handle, int id, const double* spec), {
  const w = Module.hvAmmoWorlds[handle];
  const A = w.A;
  const s = HEAPF64.subarray(spec >> 3, (spec >> 3) + 22);
  const motion = s[0], kind = s[1];
  let shape = null, child = null;
  if (kind === 0) {
    w.v[0].setValue(s[2], s[3], s[4]);
    child = new A.btBoxShape(w.v[0]);
  } else if (kind === 1) {
    child = new A.btSphereShape(s[5]);
  } else if (kind === 2) {
    // The height is that of the cylinder alone, without the round ends, and the capsule stands
    // along y: radius 0.5 and cylinder height 1 make a solid 2 units tall.
    child = new A.btCapsuleShape(s[5], s[6]);
  }
  if (!child) {
    // Bullet wants a shape for every body, and an empty one touches nothing. Such a body also
    // keeps zero inertia, because the calculation below is skipped for kind -1.
    shape = new A.btEmptyShape();
  } else if (s[7] === 0 && s[8] === 0 && s[9] === 0) {
    // A centred shape serves as the body's shape directly. Clearing child keeps removal from
    // destroying the same object twice.
    shape = child;
    child = null;
  } else {
    // Bullet centres a box, sphere or capsule on the body's origin, so an offset solid goes into a
    // compound that holds it at its centre. With centre (0, 1, 0) the solid sits one unit along
    // the body's own y axis and turns with the body.
    shape = new A.btCompoundShape(true);
    w.t.setIdentity();
    w.v[0].setValue(s[7], s[8], s[9]);
    w.t.setOrigin(w.v[0]);
    shape.addChildShape(w.t, child);
  }
  // A static solid is a body of no mass, which Bullet treats as the native build's static
  // collision object.
  const mass = motion === 2 ? s[18] : 0;
  w.v[1].setValue(0, 0, 0);
  if (mass > 0 && kind >= 0) shape.calculateLocalInertia(mass, w.v[1]);
  const info = new A.btRigidBodyConstructionInfo(mass, null, shape, w.v[1]);
  info.set_m_linearDamping(s[19]);
  info.set_m_angularDamping(s[20]);
  const object = new A.btRigidBody(info);
  A.destroy(info);
  const body = { object: object, shape: shape, child: child, rigid: motion !== 0 };
  // Made where it stands, its inertia turned with it, with no motion from the origin.
  object.setCenterOfMassTransform(w.transform(s.subarray(11, 18)));
  object.setInterpolationWorldTransform(w.t);
  if (motion === 1) object.setCollisionFlags(object.getCollisionFlags() | 2);
  // A body never sleeps: a change of gravity or a push must always move it.
  if (motion !== 0) object.setActivationState(4);
  if (s[10]) object.setCollisionFlags(object.getCollisionFlags() | 4);
  object.setUserIndex(id);
  w.world.addRigidBody(object);
  w.bodies.set(id, body);
});

// Does nothing for an unknown number. Hinges that join this body are not removed here, so they
// have to go first; otherwise they would still refer to a destroyed body.
EM_JS(void, hv_ammo_remove_body, (int handle, int id), {
  const w = Module.hvAmmoWorlds[handle];
  const body = w.bodies.get(id);
  if (!body) return;
  w.world.removeRigidBody(body.object);
  w.A.destroy(body.object);
  w.A.destroy(body.shape);
  if (body.child) w.A.destroy(body.child);
  w.bodies.delete(id);
});

// Moves a body at once and leaves its stored velocities alone. The interpolation transform moves
// too, so that Bullet does not take the jump of a kinematic body for speed, and the bounding box
// is refreshed so that a ray cast before the next step finds the body in its new place.
EM_JS(void, hv_ammo_place, (int handle, int id, const double* placement), {
  const w = Module.hvAmmoWorlds[handle];
  const body = w.bodies.get(id);
  if (!body) return;
  body.object.setWorldTransform(w.transform(HEAPF64.subarray(placement >> 3, (placement >> 3) + 7)));
  body.object.setInterpolationWorldTransform(w.t);
  w.world.updateSingleAabb(body.object);
});

// Writes seven doubles and returns 1. For an unknown number it returns 0 and leaves the output
// untouched, so the caller must check the result before reading.
EM_JS(int, hv_ammo_placement, (int handle, int id, double* out), {
  const w = Module.hvAmmoWorlds[handle];
  const body = w.bodies.get(id);
  if (!body) return 0;
  const t = body.object.getWorldTransform();
  const p = t.getOrigin();
  const q = t.getRotation();  // the binding's own copy: not to be destroyed
  HEAPF64.set([p.x(), p.y(), p.z(), q.x(), q.y(), q.z(), q.w()], out >> 3);
  return 1;
});

// values: pivot, axis, other pivot, other axis (xyz each).
EM_JS(void, hv_ammo_add_hinge, (int handle, int id, int body, int other, const double* values), {
  const w = Module.hvAmmoWorlds[handle];
  const own = w.bodies.get(body);
  const held = other ? w.bodies.get(other) : { object: w.fixed, rigid: true };
  if (!own || !own.rigid || !held || !held.rigid) return;
  const s = HEAPF64.subarray(values >> 3, (values >> 3) + 12);
  for (let i = 0; i < 4; ++i) w.v[i].setValue(s[3 * i], s[3 * i + 1], s[3 * i + 2]);
  const hinge = new w.A.btHingeConstraint(own.object, held.object, w.v[0], w.v[2], w.v[1], w.v[3],
                                          false);
  w.world.addConstraint(hinge, true);
  w.hinges.set(id, hinge);
});

// An unknown number is ignored, which covers hinges that hv_ammo_add_hinge declined to make.
EM_JS(void, hv_ammo_remove_hinge, (int handle, int id), {
  const w = Module.hvAmmoWorlds[handle];
  const hinge = w.hinges.get(id);
  if (!hinge) return;
  w.world.removeConstraint(hinge);
  w.A.destroy(hinge);
  w.hinges.delete(id);
});

// With no substeps allowed, Bullet advances by exactly the given time in a single step instead of
// cutting it into fixed slices, so the caller decides the step length.
EM_JS(void, hv_ammo_step, (int handle, double seconds), {
  Module.hvAmmoWorlds[handle].world.stepSimulation(seconds, 0);
});

// Pairs of body numbers whose solids overlap, at most `room` of them written; the count of
// all of them is returned.
EM_JS(int, hv_ammo_overlaps, (int handle, double* out, int room), {
  const w = Module.hvAmmoWorlds[handle];
  const dispatcher = w.dispatcher;
  let count = 0;
  for (let i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    // A manifold can hold contact points whose solids are still slightly apart. One point at
    // distance 0 or less is enough to count: distances 0.01 and -0.002 make an overlap, 0.01 alone
    // does not.
    const manifold = dispatcher.getManifoldByIndexInternal(i);
    let overlapping = false;
    for (let c = 0, m = manifold.getNumContacts(); c < m; ++c) {
      if (manifold.getContactPoint(c).getDistance() <= 0) overlapping = true;
    }
    if (!overlapping) continue;
    // Pairs beyond the room are counted but not written, so the returned count tells the caller
    // how large an array a second call needs.
    if (count < room) {
      HEAPF64[(out >> 3) + 2 * count] = manifold.getBody0().getUserIndex();
      HEAPF64[(out >> 3) + 2 * count + 1] = manifold.getBody1().getUserIndex();
    }
    ++count;
  }
  return count;
});

// Every body the ray meets: number, fraction, point xyz, normal xyz; as for overlaps.
EM_JS(int, hv_ammo_ray_hits, (int handle, const double* ray, double* out, int room), {
  const w = Module.hvAmmoWorlds[handle];
  const A = w.A;
  const r = HEAPF64.subarray(ray >> 3, (ray >> 3) + 6);
  w.v[0].setValue(r[0], r[1], r[2]);
  w.v[1].setValue(r[3], r[4], r[5]);
  const callback = new A.AllHitsRayResultCallback(w.v[0], w.v[1]);
  w.world.rayTest(w.v[0], w.v[1], callback);
  const objects = callback.get_m_collisionObjects();
  const fractions = callback.get_m_hitFractions();
  const points = callback.get_m_hitPointWorld();
  const normals = callback.get_m_hitNormalWorld();
  const count = objects.size();
  for (let i = 0; i < count && i < room; ++i) {
    const p = points.at(i), n = normals.at(i);
    // Each hit takes eight doubles. The fraction runs from 0 at the ray's start to 1 at its end,
    // and the hits are not sorted by it.
    HEAPF64.set([objects.at(i).getUserIndex(), fractions.at(i), p.x(), p.y(), p.z(),
                 n.x(), n.y(), n.z()], (out >> 3) + 8 * i);
  }
  A.destroy(callback);
  return count;
});

// An unknown or static body reads as zero, so the three output values are written in every case.
EM_JS(void, hv_ammo_read_vector, (int handle, int id, int kind, double* out), {
  const w = Module.hvAmmoWorlds[handle];
  const body = w.bodies.get(id);
  let v = null;
  if (body && body.rigid) {
    v = kind === 0 ? body.object.getLinearVelocity() : body.object.getAngularVelocity();
  }
  HEAPF64.set(v ? [v.x(), v.y(), v.z()] : [0, 0, 0], out >> 3);
});

// Ignores unknown and static bodies. An impulse changes the velocity at once by impulse over mass:
// 6 on a mass of 2 adds 3. A kinematic body has no mass here, so an impulse leaves it unmoved.
EM_JS(void, hv_ammo_write_vector, (int handle, int id, int kind, double x, double y, double z), {
  const w = Module.hvAmmoWorlds[handle];
  const body = w.bodies.get(id);
  if (!body || !body.rigid) return;
  w.v[0].setValue(x, y, z);
  if (kind === 0) body.object.setLinearVelocity(w.v[0]);
  else if (kind === 1) body.object.setAngularVelocity(w.v[0]);
  else body.object.applyCentralImpulse(w.v[0]);
});
// clang-format on

int Id(PhysicsEngine::BodyId id) { return static_cast<int>(id); }

Vector3 ReadVector(int world, PhysicsEngine::BodyId id, int kind) {
  double v[3];
  hv_ammo_read_vector(world, Id(id), kind, v);
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

}  // namespace

bool AmmoPhysicsEngine::Available() { return hv_ammo_loaded() != 0 || hv_ammo_coming() != 0; }

AmmoPhysicsEngine::AmmoPhysicsEngine() { Ready(); }

AmmoPhysicsEngine::~AmmoPhysicsEngine() {
  if (world_ >= 0) hv_ammo_destroy(world_);
}

bool AmmoPhysicsEngine::Ready() const {
  if (world_ >= 0) return true;
  if (hv_ammo_loaded() == 0) return false;
  // Whichever call comes first, a reading one too, notices the arrival; no engine is made const.
  auto* self = const_cast<AmmoPhysicsEngine*>(this);
  self->world_ = hv_ammo_create();
  hv_ammo_set_gravity(world_, gravity_.x, gravity_.y, gravity_.z);
  // What came while waiting, bodies before the hinges that hold them, in the order given.
  for (const auto& [id, spec] : waiting_bodies_) self->AddBody(id, spec);
  for (const auto& [id, hinge] : waiting_hinges_) {
    self->AddHinge(id, hinge.body, hinge.pivot, hinge.axis, hinge.other, hinge.other_pivot,
                   hinge.other_axis);
  }
  self->waiting_bodies_.clear();
  self->waiting_hinges_.clear();
  return true;
}

Vector3 AmmoPhysicsEngine::gravity() const { return gravity_; }

void AmmoPhysicsEngine::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  if (Ready()) hv_ammo_set_gravity(world_, gravity.x, gravity.y, gravity.z);
}

void AmmoPhysicsEngine::AddBody(BodyId id, const PhysicsBodySpec& spec) {
  if (!Ready()) {
    waiting_bodies_[id] = spec;
    return;
  }
  const ScaledShape shape = spec.scaled_shape();
  // A field or a vector a line, in the order the page reads them.
  // clang-format off
  const double values[22] = {
      static_cast<double>(spec.motion),
      spec.shape ? static_cast<double>(shape.kind) : -1.0,
      shape.half_extents.x, shape.half_extents.y, shape.half_extents.z,
      shape.radius, shape.cylinder_height,
      spec.center.x, spec.center.y, spec.center.z,
      spec.trigger ? 1.0 : 0.0,
      spec.position.x, spec.position.y, spec.position.z,
      spec.rotation.x, spec.rotation.y, spec.rotation.z, spec.rotation.w,
      spec.mass, spec.drag, spec.angular_drag, 0};
  // clang-format on
  static_assert(static_cast<int>(PhysicsBodySpec::Motion::kKinematic) == 1 &&
                static_cast<int>(PhysicsBodySpec::Motion::kDynamic) == 2 &&
                static_cast<int>(ColliderShape::Kind::kSphere) == 1 &&
                static_cast<int>(ColliderShape::Kind::kCapsule) == 2);
  hv_ammo_add_body(world_, Id(id), values);
}

void AmmoPhysicsEngine::RemoveBody(BodyId id) {
  if (Ready()) {
    hv_ammo_remove_body(world_, Id(id));
  } else {
    waiting_bodies_.erase(id);
  }
}

void AmmoPhysicsEngine::Place(BodyId id, Vector3 position, Quaternion rotation) {
  if (!Ready()) {
    if (auto it = waiting_bodies_.find(id); it != waiting_bodies_.end()) {
      it->second.position = position;
      it->second.rotation = rotation;
    }
    return;
  }
  const double values[7] = {position.x, position.y, position.z, rotation.x,
                            rotation.y, rotation.z, rotation.w};
  hv_ammo_place(world_, Id(id), values);
}

std::pair<Vector3, Quaternion> AmmoPhysicsEngine::PlacementOf(BodyId id) const {
  if (!Ready()) {
    auto it = waiting_bodies_.find(id);
    if (it == waiting_bodies_.end()) return {Vector3(), Quaternion::Identity()};
    return {it->second.position, it->second.rotation};
  }
  double v[7];
  if (!hv_ammo_placement(world_, Id(id), v)) return {Vector3(), Quaternion::Identity()};
  auto f = [](double x) { return static_cast<float>(x); };
  return {Vector3{f(v[0]), f(v[1]), f(v[2])}, Quaternion{f(v[3]), f(v[4]), f(v[5]), f(v[6])}};
}

void AmmoPhysicsEngine::AddHinge(JointId id, BodyId body, Vector3 pivot, Vector3 axis,
                                 std::optional<BodyId> other, Vector3 other_pivot,
                                 Vector3 other_axis) {
  if (!Ready()) {
    waiting_hinges_[id] = {body, pivot, axis, other, other_pivot, other_axis};
    return;
  }
  const double values[12] = {pivot.x,       pivot.y,      pivot.z,       axis.x,
                             axis.y,        axis.z,       other_pivot.x, other_pivot.y,
                             other_pivot.z, other_axis.x, other_axis.y,  other_axis.z};
  hv_ammo_add_hinge(world_, static_cast<int>(id), Id(body), other ? Id(*other) : 0, values);
}

void AmmoPhysicsEngine::RemoveHinge(JointId id) {
  if (Ready()) {
    hv_ammo_remove_hinge(world_, static_cast<int>(id));
  } else {
    waiting_hinges_.erase(id);
  }
}

void AmmoPhysicsEngine::Step(double seconds) {
  if (Ready()) hv_ammo_step(world_, seconds);
}

std::vector<std::pair<PhysicsEngine::BodyId, PhysicsEngine::BodyId>> AmmoPhysicsEngine::Overlaps()
    const {
  if (!Ready()) return {};
  std::vector<double> values(32);
  int count = hv_ammo_overlaps(world_, values.data(), static_cast<int>(values.size() / 2));
  if (static_cast<std::size_t>(count) * 2 > values.size()) {
    values.resize(static_cast<std::size_t>(count) * 2);
    count = hv_ammo_overlaps(world_, values.data(), count);
  }
  std::vector<std::pair<BodyId, BodyId>> pairs;
  for (int i = 0; i < count; ++i) {
    pairs.emplace_back(static_cast<BodyId>(values[2 * i]), static_cast<BodyId>(values[2 * i + 1]));
  }
  return pairs;
}

std::optional<PhysicsEngineHit> AmmoPhysicsEngine::RayCast(
    Vector3 from, Vector3 to, const std::function<bool(BodyId)>& accept) const {
  if (!Ready()) return std::nullopt;
  const double ray[6] = {from.x, from.y, from.z, to.x, to.y, to.z};
  std::vector<double> values(8 * 16);
  int count = hv_ammo_ray_hits(world_, ray, values.data(), 16);
  if (static_cast<std::size_t>(count) * 8 > values.size()) {
    values.resize(static_cast<std::size_t>(count) * 8);
    count = hv_ammo_ray_hits(world_, ray, values.data(), count);
  }
  std::optional<PhysicsEngineHit> nearest;
  for (int i = 0; i < count; ++i) {
    const double* v = &values[static_cast<std::size_t>(i) * 8];
    const auto body = static_cast<BodyId>(v[0]);
    const auto fraction = static_cast<float>(v[1]);
    if ((nearest && fraction >= nearest->fraction) || !accept(body)) continue;
    auto f = [](double x) { return static_cast<float>(x); };
    nearest =
        PhysicsEngineHit{body, fraction, {f(v[2]), f(v[3]), f(v[4])}, {f(v[5]), f(v[6]), f(v[7])}};
  }
  return nearest;
}

Vector3 AmmoPhysicsEngine::VelocityOf(BodyId id) const {
  return Ready() ? ReadVector(world_, id, kVelocity) : Vector3();
}

void AmmoPhysicsEngine::SetVelocityOf(BodyId id, Vector3 velocity) {
  if (!Ready()) return;
  hv_ammo_write_vector(world_, Id(id), kVelocity, velocity.x, velocity.y, velocity.z);
}

Vector3 AmmoPhysicsEngine::AngularVelocityOf(BodyId id) const {
  return Ready() ? ReadVector(world_, id, kAngularVelocity) : Vector3();
}

void AmmoPhysicsEngine::SetAngularVelocityOf(BodyId id, Vector3 velocity) {
  if (!Ready()) return;
  hv_ammo_write_vector(world_, Id(id), kAngularVelocity, velocity.x, velocity.y, velocity.z);
}

void AmmoPhysicsEngine::AddImpulseTo(BodyId id, Vector3 impulse) {
  if (!Ready()) return;
  hv_ammo_write_vector(world_, Id(id), kImpulse, impulse.x, impulse.y, impulse.z);
}

}  // namespace hv
