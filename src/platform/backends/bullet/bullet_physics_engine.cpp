#include "platform/backends/bullet/bullet_physics_engine.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace hv {
namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::kBox:
      return std::make_unique<btBoxShape>(ToBt(shape.half_extents));
    case ColliderShape::Kind::kSphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::kCapsule:
      return std::make_unique<btCapsuleShape>(shape.radius, shape.cylinder_height);
  }
  return std::make_unique<btEmptyShape>();
}

struct Body {
  std::unique_ptr<btCollisionShape> child_shape;  // the offset shape inside a compound
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when it moves
  btRigidBody* rigid = nullptr;
};

}  // namespace

struct BulletPhysicsEngine::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::unordered_map<BodyId, Body> bodies;
  std::unordered_map<JointId, std::unique_ptr<btTypedConstraint>> hinges;

  explicit Impl(Vector3 gravity) { world.setGravity(ToBt(gravity)); }

  ~Impl() {
    for (auto& [id, hinge] : hinges) world.removeConstraint(hinge.get());
    for (auto& [id, body] : bodies) Drop(body);
  }

  void Drop(Body& body) {
    if (body.rigid) {
      world.removeRigidBody(body.rigid);
    } else {
      world.removeCollisionObject(body.object.get());
    }
  }

  btRigidBody* RigidOf(BodyId id) const {
    auto found = bodies.find(id);
    return found == bodies.end() ? nullptr : found->second.rigid;
  }
};

BulletPhysicsEngine::BulletPhysicsEngine() = default;
BulletPhysicsEngine::~BulletPhysicsEngine() = default;

BulletPhysicsEngine::Impl& BulletPhysicsEngine::World() {
  if (!impl_) impl_ = std::make_unique<Impl>(gravity_);
  return *impl_;
}

Vector3 BulletPhysicsEngine::gravity() const { return gravity_; }
void BulletPhysicsEngine::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  if (impl_) impl_->world.setGravity(ToBt(gravity));
}

void BulletPhysicsEngine::AddBody(BodyId id, const PhysicsBodySpec& spec) {
  Impl& impl = World();
  Body body;
  if (spec.shape) {
    body.child_shape = MakeShape(spec.scaled_shape());
    if (spec.center == Vector3::Zero()) {
      body.shape = std::move(body.child_shape);
    } else {
      auto compound = std::make_unique<btCompoundShape>();
      btTransform offset;
      offset.setIdentity();
      offset.setOrigin(ToBt(spec.center));
      compound->addChildShape(offset, body.child_shape.get());
      body.shape = std::move(compound);
    }
  } else {
    body.shape = std::make_unique<btEmptyShape>();
  }
  const btTransform placement(ToBt(spec.rotation), ToBt(spec.position));
  if (spec.motion == PhysicsBodySpec::Motion::kStatic) {
    body.object = std::make_unique<btCollisionObject>();
    body.object->setCollisionShape(body.shape.get());
    body.object->setWorldTransform(placement);
    body.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  } else {
    const bool kinematic = spec.motion == PhysicsBodySpec::Motion::kKinematic;
    const float mass = kinematic ? 0.0f : spec.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && spec.shape) body.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
    info.m_startWorldTransform = placement;
    info.m_linearDamping = spec.drag;
    info.m_angularDamping = spec.angular_drag;
    auto rigid = std::make_unique<btRigidBody>(info);
    if (kinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // A body never sleeps: a change of gravity or a push must always move it.
    rigid->setActivationState(DISABLE_DEACTIVATION);
    body.rigid = rigid.get();
    body.object = std::move(rigid);
  }
  if (spec.trigger) {
    body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  body.object->setUserIndex(static_cast<int>(id));
  if (body.rigid) {
    impl.world.addRigidBody(body.rigid);
  } else {
    impl.world.addCollisionObject(body.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  impl.bodies[id] = std::move(body);
}

void BulletPhysicsEngine::RemoveBody(BodyId id) {
  if (!impl_) return;
  auto found = impl_->bodies.find(id);
  if (found == impl_->bodies.end()) return;
  impl_->Drop(found->second);
  impl_->bodies.erase(found);
}

void BulletPhysicsEngine::Place(BodyId id, Vector3 position, Quaternion rotation) {
  if (!impl_) return;
  auto found = impl_->bodies.find(id);
  if (found == impl_->bodies.end()) return;
  Body& body = found->second;
  const btTransform placement(ToBt(rotation), ToBt(position));
  body.object->setWorldTransform(placement);
  if (body.rigid) body.rigid->setInterpolationWorldTransform(placement);
  impl_->world.updateSingleAabb(body.object.get());
}

std::pair<Vector3, Quaternion> BulletPhysicsEngine::PlacementOf(BodyId id) const {
  if (!impl_) return {Vector3(), Quaternion::Identity()};
  auto found = impl_->bodies.find(id);
  if (found == impl_->bodies.end()) return {Vector3(), Quaternion::Identity()};
  const btTransform& placement = found->second.object->getWorldTransform();
  return {FromBt(placement.getOrigin()), FromBt(placement.getRotation())};
}

void BulletPhysicsEngine::AddHinge(JointId id, BodyId body, Vector3 pivot, Vector3 axis,
                                   std::optional<BodyId> other, Vector3 other_pivot,
                                   Vector3 other_axis) {
  if (!impl_) return;  // no body to hinge
  btRigidBody* own = impl_->RigidOf(body);
  btRigidBody* held = other ? impl_->RigidOf(*other) : &btTypedConstraint::getFixedBody();
  if (!own || !held) return;
  auto hinge = std::make_unique<btHingeConstraint>(*own, *held, ToBt(pivot), ToBt(other_pivot),
                                                   ToBt(axis), ToBt(other_axis));
  impl_->world.addConstraint(hinge.get(), true);
  impl_->hinges[id] = std::move(hinge);
}

void BulletPhysicsEngine::RemoveHinge(JointId id) {
  if (!impl_) return;
  auto found = impl_->hinges.find(id);
  if (found == impl_->hinges.end()) return;
  impl_->world.removeConstraint(found->second.get());
  impl_->hinges.erase(found);
}

void BulletPhysicsEngine::Step(double seconds) {
  if (!impl_) return;  // nothing to move
  impl_->world.stepSimulation(static_cast<btScalar>(seconds), 0);
}

std::vector<std::pair<PhysicsEngine::BodyId, PhysicsEngine::BodyId>> BulletPhysicsEngine::Overlaps()
    const {
  std::vector<std::pair<BodyId, BodyId>> pairs;
  if (!impl_) return pairs;
  const int count = impl_->dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = impl_->dispatcher.getManifoldByIndexInternal(i);
    bool overlapping = false;
    for (int c = 0; c < manifold->getNumContacts(); ++c) {
      if (manifold->getContactPoint(c).getDistance() <= 0) overlapping = true;
    }
    if (!overlapping) continue;
    pairs.emplace_back(static_cast<BodyId>(manifold->getBody0()->getUserIndex()),
                       static_cast<BodyId>(manifold->getBody1()->getUserIndex()));
  }
  return pairs;
}

std::optional<PhysicsEngineHit> BulletPhysicsEngine::RayCast(
    Vector3 from, Vector3 to, const std::function<bool(BodyId)>& accept) const {
  struct Filtered : btCollisionWorld::ClosestRayResultCallback {
    Filtered(const btVector3& a, const btVector3& b, const std::function<bool(BodyId)>& take)
        : ClosestRayResultCallback(a, b), accept(take) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      return accept(static_cast<BodyId>(object->getUserIndex()));
    }
    const std::function<bool(BodyId)>& accept;
  };
  if (!impl_) return std::nullopt;
  Filtered callback(ToBt(from), ToBt(to), accept);
  impl_->world.rayTest(ToBt(from), ToBt(to), callback);
  if (!callback.hasHit()) return std::nullopt;
  return PhysicsEngineHit{static_cast<BodyId>(callback.m_collisionObject->getUserIndex()),
                          callback.m_closestHitFraction, FromBt(callback.m_hitPointWorld),
                          FromBt(callback.m_hitNormalWorld)};
}

Vector3 BulletPhysicsEngine::VelocityOf(BodyId id) const {
  btRigidBody* rigid = impl_ ? impl_->RigidOf(id) : nullptr;
  return rigid ? FromBt(rigid->getLinearVelocity()) : Vector3();
}

void BulletPhysicsEngine::SetVelocityOf(BodyId id, Vector3 velocity) {
  if (btRigidBody* rigid = impl_ ? impl_->RigidOf(id) : nullptr)
    rigid->setLinearVelocity(ToBt(velocity));
}

Vector3 BulletPhysicsEngine::AngularVelocityOf(BodyId id) const {
  btRigidBody* rigid = impl_ ? impl_->RigidOf(id) : nullptr;
  return rigid ? FromBt(rigid->getAngularVelocity()) : Vector3();
}

void BulletPhysicsEngine::SetAngularVelocityOf(BodyId id, Vector3 velocity) {
  if (btRigidBody* rigid = impl_ ? impl_->RigidOf(id) : nullptr)
    rigid->setAngularVelocity(ToBt(velocity));
}

void BulletPhysicsEngine::AddImpulseTo(BodyId id, Vector3 impulse) {
  if (btRigidBody* rigid = impl_ ? impl_->RigidOf(id) : nullptr)
    rigid->applyCentralImpulse(ToBt(impulse));
}

}  // namespace hv
