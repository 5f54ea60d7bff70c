#include "platform/physics/physics_world.h"

#ifdef HV_WITH_BULLET

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/core/frame_loop.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/system/log.h"

namespace hv {
namespace {

PhysicsWorld* g_current = nullptr;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

// One scene object in the world: its collider and body as the components say, and the Bullet
// objects built from them.
struct PhysicsRecord {
  SceneObject* object = nullptr;
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  std::uint64_t serial = 0;  // join order, for a stable order of events
  bool dirty = true;
  std::unique_ptr<btCollisionShape> child_shape;  // the offset shape inside a compound
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> bullet;  // a btRigidBody when `body` is set
  btRigidBody* rigid = nullptr;               // `bullet` as a body, when dynamic or kinematic
  Vector3 position;                           // the placement last exchanged with the object
  Quaternion rotation;
};

struct JointRecord {
  HingeJoint* joint = nullptr;
  bool dirty = true;
  std::unique_ptr<btTypedConstraint> constraint;
  // Where a joint to the world holds its body, fixed when first made so that building the
  // body again (a swung bell) does not move the pivot.
  bool anchored = false;
  btVector3 world_pivot;
  btVector3 world_axis;
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<PhysicsRecord>> records;  // in join order
  std::unordered_map<SceneObject*, PhysicsRecord*> by_object;
  std::vector<std::unique_ptr<JointRecord>> joints;
  std::set<std::pair<std::uint64_t, std::uint64_t>> touching;  // (trigger, other) serials
  std::uint64_t next_serial = 1;
  bool any_dirty = false;

  Impl() { world.setGravity(btVector3(0, -9.81f, 0)); }

  ~Impl() {
    for (auto& joint : joints) DropConstraint(*joint);
    for (auto& record : records) DropBullet(*record);
  }

  PhysicsRecord& RecordOf(SceneObject& object) {
    auto found = by_object.find(&object);
    if (found != by_object.end()) return *found->second;
    auto record = std::make_unique<PhysicsRecord>();
    record->object = &object;
    record->serial = next_serial++;
    PhysicsRecord* raw = record.get();
    records.push_back(std::move(record));
    by_object.emplace(&object, raw);
    return *raw;
  }

  PhysicsRecord* Find(const SceneObject& object) const {
    auto found = by_object.find(const_cast<SceneObject*>(&object));
    return found == by_object.end() ? nullptr : found->second;
  }

  void MarkDirty(PhysicsRecord& record) {
    record.dirty = true;
    any_dirty = true;
    // Joints hold the Bullet bodies they join: built again after them.
    for (auto& joint : joints) {
      Rigidbody* connected = joint->joint->connected_body();
      if (&joint->joint->scene_object() == record.object ||
          (connected && &connected->scene_object() == record.object)) {
        joint->dirty = true;
      }
    }
  }

  void DropConstraint(JointRecord& joint) {
    if (joint.constraint) world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
  }

  void DropBullet(PhysicsRecord& record) {
    if (record.bullet) {
      if (record.rigid) {
        world.removeRigidBody(record.rigid);
      } else {
        world.removeCollisionObject(record.bullet.get());
      }
    }
    record.bullet.reset();
    record.rigid = nullptr;
    record.shape.reset();
    record.child_shape.reset();
  }

  static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale) {
    switch (shape.kind) {
      case ColliderShape::Kind::kBox: {
        Vector3 half = Vector3::Scale(shape.size, scale) * 0.5f;
        return std::make_unique<btBoxShape>(
            btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
      }
      case ColliderShape::Kind::kSphere: {
        float s = std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
        return std::make_unique<btSphereShape>(shape.radius * s);
      }
      case ColliderShape::Kind::kCapsule: {
        float radius = shape.radius * MaxAbs(scale.x, scale.z);
        float height = shape.height * std::fabs(scale.y);
        return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
      }
    }
    return std::make_unique<btEmptyShape>();
  }

  void Build(PhysicsRecord& record) {
    DropBullet(record);
    record.dirty = false;
    Transform& transform = record.object->transform();
    const Vector3 scale = transform.lossy_scale();
    if (record.collider) {
      record.child_shape = MakeShape(record.collider->shape(), scale);
      const Vector3 center = Vector3::Scale(record.collider->center(), scale);
      if (center == Vector3::Zero()) {
        record.shape = std::move(record.child_shape);
      } else {
        auto compound = std::make_unique<btCompoundShape>();
        btTransform offset;
        offset.setIdentity();
        offset.setOrigin(ToBt(center));
        compound->addChildShape(offset, record.child_shape.get());
        record.shape = std::move(compound);
      }
    } else {
      record.shape = std::make_unique<btEmptyShape>();
    }
    record.position = transform.position();
    record.rotation = transform.rotation();
    btTransform placement(ToBt(record.rotation), ToBt(record.position));

    if (record.body) {
      const Rigidbody& body = *record.body;
      const float mass = body.is_kinematic() ? 0.0f : body.mass();
      btVector3 inertia(0, 0, 0);
      if (mass > 0 && record.collider) record.shape->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record.shape.get(), inertia);
      info.m_startWorldTransform = placement;
      info.m_linearDamping = body.drag();
      info.m_angularDamping = body.angular_drag();
      auto rigid = std::make_unique<btRigidBody>(info);
      if (body.is_kinematic()) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
      }
      // A body never sleeps: a change of gravity or a push must always move it.
      rigid->setActivationState(DISABLE_DEACTIVATION);
      record.rigid = rigid.get();
      record.bullet = std::move(rigid);
    } else {
      record.bullet = std::make_unique<btCollisionObject>();
      record.bullet->setCollisionShape(record.shape.get());
      record.bullet->setWorldTransform(placement);
      record.bullet->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    if (record.collider && record.collider->is_trigger()) {
      record.bullet->setCollisionFlags(record.bullet->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    record.bullet->setUserPointer(&record);
    if (record.rigid) {
      world.addRigidBody(record.rigid);
    } else {
      world.addCollisionObject(record.bullet.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
  }

  void BuildJoint(JointRecord& record) {
    DropConstraint(record);
    record.dirty = false;
    HingeJoint& joint = *record.joint;
    PhysicsRecord* own = Find(joint.scene_object());
    if (!own || !own->rigid) {
      Log::Warning("HingeJoint on " + joint.scene_object().name() + ": no rigid body to hold");
      return;
    }
    const Transform& transform = joint.scene_object().transform();
    const btVector3 pivot = ToBt(Vector3::Scale(joint.anchor(), transform.lossy_scale()));
    const btVector3 axis = ToBt(joint.axis());
    Rigidbody* connected = joint.connected_body();
    if (!connected) {
      if (!record.anchored) {
        const btTransform& a = own->rigid->getWorldTransform();
        record.world_pivot = a * pivot;
        record.world_axis = a.getBasis() * axis;
        record.anchored = true;
      }
      record.constraint =
          std::make_unique<btHingeConstraint>(*own->rigid, btTypedConstraint::getFixedBody(), pivot,
                                              record.world_pivot, axis, record.world_axis);
    } else {
      PhysicsRecord* other = Find(connected->scene_object());
      if (!other || !other->rigid) {
        Log::Warning("HingeJoint on " + joint.scene_object().name() +
                     ": the connected body is not in the world");
        return;
      }
      // The same pivot and axis, seen from the other body.
      const btTransform a = own->rigid->getWorldTransform();
      const btTransform b = other->rigid->getWorldTransform();
      const btVector3 world_pivot = a * pivot;
      const btVector3 world_axis = a.getBasis() * axis;
      record.constraint = std::make_unique<btHingeConstraint>(
          *own->rigid, *other->rigid, pivot, b.inverse() * world_pivot, axis,
          b.getBasis().transpose() * world_axis);
    }
    world.addConstraint(record.constraint.get(), true);
  }

  void Sync() {
    if (any_dirty) {
      any_dirty = false;
      for (auto& record : records) {
        if (!record->dirty) continue;
        if (record->collider || record->body) {
          Build(*record);
        } else {
          DropBullet(*record);
        }
      }
      std::erase_if(records, [this](const std::unique_ptr<PhysicsRecord>& record) {
        if (record->collider || record->body) return false;
        by_object.erase(record->object);
        return true;
      });
    }
    for (auto& joint : joints) {
      if (joint->dirty) BuildJoint(*joint);
    }
    // Objects moved by anything but their body since the last exchange.
    for (auto& record : records) {
      Transform& transform = record->object->transform();
      const Vector3 position = transform.position();
      const Quaternion rotation = transform.rotation();
      if (position == record->position && rotation == record->rotation) continue;
      record->position = position;
      record->rotation = rotation;
      btTransform placement(ToBt(rotation), ToBt(position));
      record->bullet->setWorldTransform(placement);
      if (record->rigid) record->rigid->setInterpolationWorldTransform(placement);
      world.updateSingleAabb(record->bullet.get());
    }
  }

  void WriteBack() {
    for (auto& record : records) {
      if (!record->rigid || record->body->is_kinematic()) continue;
      const btTransform& placement = record->rigid->getWorldTransform();
      record->position = FromBt(placement.getOrigin());
      record->rotation = FromBt(placement.getRotation());
      Transform& transform = record->object->transform();
      transform.SetPosition(record->position);
      transform.SetRotation(record->rotation);
      // What the object reads back may differ in the last bit; that is not a move by hand.
      record->position = transform.position();
      record->rotation = transform.rotation();
    }
  }

  // Trigger entries of the step just run, in a stable order, to raise once the step is over.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> NewEntries() {
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    std::vector<std::pair<PhysicsRecord*, PhysicsRecord*>> fresh;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      bool overlapping = false;
      for (int c = 0; c < manifold->getNumContacts(); ++c) {
        if (manifold->getContactPoint(c).getDistance() <= 0) overlapping = true;
      }
      if (!overlapping) continue;
      auto* a = static_cast<PhysicsRecord*>(manifold->getBody0()->getUserPointer());
      auto* b = static_cast<PhysicsRecord*>(manifold->getBody1()->getUserPointer());
      if (!a || !b || !a->collider || !b->collider) continue;
      for (auto [trigger, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (!trigger->collider->is_trigger()) continue;
        auto key = std::pair{trigger->serial, other->serial};
        if (now.insert(key).second && !touching.contains(key)) fresh.emplace_back(trigger, other);
      }
    }
    touching = std::move(now);
    std::sort(fresh.begin(), fresh.end(), [](const auto& x, const auto& y) {
      return std::pair{x.first->serial, x.second->serial} <
             std::pair{y.first->serial, y.second->serial};
    });
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> out;
    for (auto [trigger, other] : fresh) out.emplace_back(trigger->collider, other->collider);
    return out;
  }

  btRigidBody* RigidOf(const Rigidbody& body) {
    Sync();
    PhysicsRecord* record = Find(body.scene_object());
    return record && record->body == &body ? record->rigid : nullptr;
  }
};

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : impl_(std::make_unique<Impl>()), loop_(&loop) {
  loop_->AddFrameService(this);
  Install(this);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld& PhysicsWorld::Unstepped() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::~PhysicsWorld() {
  if (loop_) loop_->RemoveFrameService(this);
  if (g_current == this) Install(nullptr);
  // Whatever is still attached outlives this world: it must not call back into it.
  for (auto& record : impl_->records) {
    if (record->collider) record->collider->world_ = nullptr;
    if (record->body) record->body->world_ = nullptr;
  }
  for (auto& joint : impl_->joints) joint->joint->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current ? g_current : &Unstepped(); }
void PhysicsWorld::Install(PhysicsWorld* world) { g_current = world; }

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->world.setGravity(ToBt(gravity)); }

void PhysicsWorld::OnFrameStart() {
  if (!loop_) return;
  pending_ += loop_->clock().delta_time();
  // A frame's float delta is a hair off the fixed step; the margin keeps one step per frame.
  int due = static_cast<int>(std::floor(pending_ / kFixedStep + 1e-3));
  if (due <= 0) return;
  if (due > kMaxStepsPerFrame) {
    due = kMaxStepsPerFrame;
    pending_ = 0;
  } else {
    pending_ = std::max(0.0, pending_ - due * kFixedStep);
  }
  for (int i = 0; i < due; ++i) Step();
}

void PhysicsWorld::Step() {
  impl_->Sync();
  impl_->world.stepSimulation(static_cast<btScalar>(kFixedStep), 0);
  ++steps_;
  impl_->WriteBack();
  for (auto& [trigger, other] : impl_->NewEntries()) {
    if (Collider* t = trigger.get()) t->OnTriggerEnter.Raise(other.get());
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray,
                                                const std::vector<std::string>& layers) {
  impl_->Sync();
  // Far enough to leave everything in the world behind.
  btVector3 low, high;
  impl_->broadphase.getBroadphaseAabb(low, high);
  const btVector3 origin = ToBt(ray.origin);
  float reach = 1;
  for (int corner = 0; corner < 8; ++corner) {
    btVector3 c((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                (corner & 4) ? high.z() : low.z());
    reach = std::max(reach, (c - origin).length() + 1);
  }
  const btVector3 end = origin + ToBt(ray.direction.Normalized()) * reach;

  struct LayerCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerCallback(const btVector3& from, const btVector3& to,
                  const std::vector<std::string>& wanted)
        : ClosestRayResultCallback(from, to), layers(wanted) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* record = static_cast<PhysicsRecord*>(object->getUserPointer());
      if (!record || !record->collider) return false;
      if (layers.empty()) return true;
      return std::find(layers.begin(), layers.end(), record->object->layer()) != layers.end();
    }
    const std::vector<std::string>& layers;
  } callback(origin, end, layers);
  impl_->world.rayTest(origin, end, callback);
  if (!callback.hasHit()) return std::nullopt;
  auto* record = static_cast<PhysicsRecord*>(callback.m_collisionObject->getUserPointer());
  RaycastHit hit;
  hit.collider = record->collider;
  hit.object = record->object;
  hit.point = FromBt(callback.m_hitPointWorld);
  hit.normal = FromBt(callback.m_hitNormalWorld);
  hit.distance = callback.m_closestHitFraction * reach;
  return hit;
}

void PhysicsWorld::Add(Collider& collider) {
  PhysicsRecord& record = impl_->RecordOf(collider.scene_object());
  if (record.collider) return;  // an object takes part with its first collider
  record.collider = &collider;
  impl_->MarkDirty(record);
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsRecord* record = impl_->Find(collider.scene_object());
  if (!record || record->collider != &collider) return;
  record->collider = nullptr;
  impl_->MarkDirty(*record);
}

void PhysicsWorld::Add(Rigidbody& body) {
  PhysicsRecord& record = impl_->RecordOf(body.scene_object());
  if (record.body) return;
  record.body = &body;
  impl_->MarkDirty(record);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  PhysicsRecord* record = impl_->Find(body.scene_object());
  if (!record || record->body != &body) return;
  record->body = nullptr;
  impl_->MarkDirty(*record);
}

void PhysicsWorld::Add(HingeJoint& joint) {
  auto record = std::make_unique<JointRecord>();
  record->joint = &joint;
  impl_->joints.push_back(std::move(record));
}

void PhysicsWorld::Remove(HingeJoint& joint) {
  std::erase_if(impl_->joints, [&](std::unique_ptr<JointRecord>& record) {
    if (record->joint != &joint) return false;
    impl_->DropConstraint(*record);
    return true;
  });
}

void PhysicsWorld::Changed(SceneObject& object) {
  if (PhysicsRecord* record = impl_->Find(object)) impl_->MarkDirty(*record);
}

void PhysicsWorld::Changed(HingeJoint& joint) {
  for (auto& record : impl_->joints) {
    if (record->joint != &joint) continue;
    record->dirty = true;
    record->anchored = false;
  }
}

Vector3 PhysicsWorld::VelocityOf(const Rigidbody& body) {
  btRigidBody* rigid = impl_->RigidOf(body);
  return rigid ? FromBt(rigid->getLinearVelocity()) : Vector3();
}

void PhysicsWorld::SetVelocityOf(const Rigidbody& body, Vector3 velocity) {
  if (btRigidBody* rigid = impl_->RigidOf(body)) rigid->setLinearVelocity(ToBt(velocity));
}

Vector3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) {
  btRigidBody* rigid = impl_->RigidOf(body);
  return rigid ? FromBt(rigid->getAngularVelocity()) : Vector3();
}

void PhysicsWorld::SetAngularVelocityOf(const Rigidbody& body, Vector3 velocity) {
  if (btRigidBody* rigid = impl_->RigidOf(body)) rigid->setAngularVelocity(ToBt(velocity));
}

void PhysicsWorld::AddImpulseTo(const Rigidbody& body, Vector3 impulse) {
  if (btRigidBody* rigid = impl_->RigidOf(body)) rigid->applyCentralImpulse(ToBt(impulse));
}

}  // namespace hv

#endif  // HV_WITH_BULLET
