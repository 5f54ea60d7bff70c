#include "platform/physics/physics_world.h"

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
#include "platform/physics/null_physics_engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/system/log.h"

namespace hv {
namespace {

// Null while no world is installed; Current then falls back to the unstepped one.
PhysicsWorld* g_current = nullptr;

// How far from its origin a shape reaches, scale and offset included.
float ReachOf(const ColliderShape& shape, Vector3 scale, Vector3 center) {
  const Vector3 size{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  const float biggest = std::max({size.x, size.y, size.z});
  float extent = 0;
  switch (shape.kind) {
    case ColliderShape::Kind::kBox:
      // Half the diagonal, the distance to a corner, so the reach holds however the box is turned.
      extent = (Vector3::Scale(shape.size, size) * 0.5f).Magnitude();
      break;
    case ColliderShape::Kind::kSphere:
      extent = shape.radius * biggest;
      break;
    case ColliderShape::Kind::kCapsule:
      // An upper bound taken with the largest scale on any axis: radius 0.5 and height 2 at scale
      // (1, 3, 1) give max(0.5, 1) * 3 = 3.
      extent = std::max(shape.radius, shape.height / 2) * biggest;
      break;
  }
  // The offset's length is added whole, whatever its direction, so the reach may be too long but
  // not too short.
  return extent + center.Magnitude();
}

}  // namespace

// One scene object in the world: its collider and body as the components say, and whether
// the engine's body is built from them.
struct PhysicsRecord {
  // The lookup key as well: when both components have left, Sync erases the record by this pointer
  // without following it.
  SceneObject* object = nullptr;
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  PhysicsEngine::BodyId id = 0;  // join order, for a stable order of events
  // True from the start, though Sync looks at it only when any_dirty is set too, which MarkDirty
  // sees to.
  bool dirty = true;
  bool built = false;  // the engine holds a body of this id
  float reach = 0;     // of its solid from its origin
  // Sync compares these with the object's transform to tell a move made by other code from one the
  // simulation wrote.
  Vector3 position;    // the placement last exchanged with the object
  Quaternion rotation;
};

// One hinge and what the engine holds of it. It starts dirty, so the next Sync builds it.
struct JointRecord {
  HingeJoint* joint = nullptr;
  PhysicsEngine::JointId id = 0;
  bool dirty = true;
  bool built = false;
  // Where a joint to the world holds its body, fixed when first made so that building the
  // body again (a swung bell) does not move the pivot.
  bool anchored = false;
  Vector3 world_pivot;
  Vector3 world_axis;
};

struct PhysicsWorld::Impl {
  std::unique_ptr<PhysicsEngine> engine;
  // Held by pointer so that the raw pointers in the two maps stay good while this vector grows or
  // is compacted.
  std::vector<std::unique_ptr<PhysicsRecord>> records;  // in join order
  std::unordered_map<SceneObject*, PhysicsRecord*> by_object;
  std::unordered_map<PhysicsEngine::BodyId, PhysicsRecord*> by_id;
  std::vector<std::unique_ptr<JointRecord>> joints;
  // The overlaps found by the last step; a pair already in here raises no new entry.
  std::set<std::pair<PhysicsEngine::BodyId, PhysicsEngine::BodyId>> touching;  // (trigger, other)
  // Starts at 1 because an engine is promised that no body is numbered 0. Numbers are not reused
  // after a record goes.
  PhysicsEngine::BodyId next_id = 1;
  PhysicsEngine::JointId next_joint_id = 1;
  // Lets Sync skip the body pass when nothing changed. It covers bodies only; joints are looked
  // through on each Sync.
  bool any_dirty = false;

  explicit Impl(std::unique_ptr<PhysicsEngine> simulation) : engine(std::move(simulation)) {}

  ~Impl() {
    // Hinges go first, while the bodies they refer to are still in the engine.
    for (auto& joint : joints) DropJoint(*joint);
    for (auto& record : records) DropBody(*record);
  }

  // Finds the object's record or makes an empty one with the next id. A collider and a rigid body
  // on the same object share it, so they end up as one engine body.
  PhysicsRecord& RecordOf(SceneObject& object) {
    auto found = by_object.find(&object);
    if (found != by_object.end()) return *found->second;
    auto record = std::make_unique<PhysicsRecord>();
    record->object = &object;
    record->id = next_id++;
    PhysicsRecord* raw = record.get();
    records.push_back(std::move(record));
    by_object.emplace(&object, raw);
    by_id.emplace(raw->id, raw);
    return *raw;
  }

  PhysicsRecord* Find(const SceneObject& object) const {
    auto found = by_object.find(const_cast<SceneObject*>(&object));
    return found == by_object.end() ? nullptr : found->second;
  }

  PhysicsRecord* Find(PhysicsEngine::BodyId id) const {
    auto found = by_id.find(id);
    return found == by_id.end() ? nullptr : found->second;
  }

  void MarkDirty(PhysicsRecord& record) {
    record.dirty = true;
    any_dirty = true;
    // Joints hold the bodies they join: built again after them.
    for (auto& joint : joints) {
      Rigidbody* connected = joint->joint->connected_body();
      if (&joint->joint->scene_object() == record.object ||
          (connected && &connected->scene_object() == record.object)) {
        // Only the flag is set, so a joint to the world keeps its fixed pivot through the rebuild.
        joint->dirty = true;
      }
    }
  }

  // Does nothing when the hinge is not built, so it can be called again at no harm; DropBody works
  // the same way.
  void DropJoint(JointRecord& joint) {
    if (joint.built) engine->RemoveHinge(joint.id);
    joint.built = false;
  }

  void DropBody(PhysicsRecord& record) {
    if (record.built) engine->RemoveBody(record.id);
    record.built = false;
  }

  // Replaces the engine's body with one made from the components as they are now. The id stays the
  // same, but the spec has no velocity, so none is handed over to the new body.
  void Build(PhysicsRecord& record) {
    DropBody(record);
    record.dirty = false;
    Transform& transform = record.object->transform();
    PhysicsBodySpec spec;
    spec.scale = transform.lossy_scale();
    if (record.collider) {
      spec.shape = record.collider->shape();
      // The offset is scaled axis by axis: a center of (0, 1, 0) at scale (2, 3, 2) becomes (0, 3,
      // 0).
      spec.center = Vector3::Scale(record.collider->center(), spec.scale);
      spec.trigger = record.collider->is_trigger();
      record.reach = ReachOf(*spec.shape, spec.scale, spec.center);
    } else {
      record.reach = 0;
    }
    // Noted here so that the last pass of Sync does not take the new body for one moved by hand.
    record.position = transform.position();
    record.rotation = transform.rotation();
    spec.position = record.position;
    spec.rotation = record.rotation;
    // Without a rigid body the spec keeps its default motion, static: a lone collider is scenery.
    if (record.body) {
      spec.motion = record.body->is_kinematic() ? PhysicsBodySpec::Motion::kKinematic
                                                : PhysicsBodySpec::Motion::kDynamic;
      spec.mass = record.body->mass();
      spec.drag = record.body->drag();
      spec.angular_drag = record.body->angular_drag();
    }
    engine->AddBody(record.id, spec);
    record.built = true;
  }

  void BuildJoint(JointRecord& record) {
    DropJoint(record);
    record.dirty = false;
    HingeJoint& joint = *record.joint;
    PhysicsRecord* own = Find(joint.scene_object());
    if (!own || !own->body || !own->built) {
      Log::Warning("HingeJoint on " + joint.scene_object().name() + ": no rigid body to hold");
      return;
    }
    const Vector3 pivot =
        Vector3::Scale(joint.anchor(), joint.scene_object().transform().lossy_scale());
    const Vector3 axis = joint.axis();
    const auto [position, rotation] = engine->PlacementOf(own->id);
    Rigidbody* connected = joint.connected_body();
    if (!connected) {
      if (!record.anchored) {
        record.world_pivot = position + rotation * pivot;
        record.world_axis = rotation * axis;
        record.anchored = true;
      }
      engine->AddHinge(record.id, own->id, pivot, axis, std::nullopt, record.world_pivot,
                       record.world_axis);
    } else {
      PhysicsRecord* other = Find(connected->scene_object());
      if (!other || !other->body || !other->built) {
        Log::Warning("HingeJoint on " + joint.scene_object().name() +
                     ": the connected body is not in the world");
        return;
      }
      // The same pivot and axis, seen from the other body.
      const auto [other_position, other_rotation] = engine->PlacementOf(other->id);
      const Quaternion into_other = Quaternion::Inverse(other_rotation);
      engine->AddHinge(record.id, own->id, pivot, axis, other->id,
                       into_other * (position + rotation * pivot - other_position),
                       into_other * (rotation * axis));
    }
    record.built = true;
  }

  // Brings the engine up to date in a fixed order: stale hinges out, bodies rebuilt or dropped,
  // hinges made, moved objects placed. When nothing has changed it costs a look at each joint and
  // a transform comparison for each record.
  void Sync() {
    // A hinge goes before the bodies it holds are built again.
    for (auto& joint : joints) {
      if (joint->dirty) DropJoint(*joint);
    }
    if (any_dirty) {
      any_dirty = false;
      for (auto& record : records) {
        if (!record->dirty) continue;
        if (record->collider || record->body) {
          Build(*record);
        } else {
          // Both components have left, so the body goes now and the record just below. Until then
          // the record waits, and a component added in the meantime takes it over with its id.
          DropBody(*record);
        }
      }
      // The map entries must go along with the record, or they would point at freed memory.
      std::erase_if(records, [this](const std::unique_ptr<PhysicsRecord>& record) {
        if (record->collider || record->body) return false;
        by_object.erase(record->object);
        by_id.erase(record->id);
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
      // An exact comparison is enough, since WriteBack and Build store the values as the transform
      // returns them.
      if (position == record->position && rotation == record->rotation) continue;
      record->position = position;
      record->rotation = rotation;
      engine->Place(record->id, position, rotation);
    }
  }

  // Copies the engine's placements to the objects of dynamic bodies. Static and kinematic ones are
  // skipped because they follow their objects, through Sync, and not the other way round.
  void WriteBack() {
    for (auto& record : records) {
      if (!record->body || record->body->is_kinematic()) continue;
      std::tie(record->position, record->rotation) = engine->PlacementOf(record->id);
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
    // A set, so a pair the engine reports twice counts once, and the order follows the ids rather
    // than the engine's own order.
    std::set<std::pair<PhysicsEngine::BodyId, PhysicsEngine::BodyId>> now;
    for (auto [first, second] : engine->Overlaps()) {
      PhysicsRecord* a = Find(first);
      PhysicsRecord* b = Find(second);
      if (!a || !b || !a->collider || !b->collider) continue;
      // Tried both ways round: when both colliders are triggers, each gets an entry for the other;
      // when neither is, the pair is ignored.
      for (auto [trigger, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (trigger->collider->is_trigger()) now.emplace(trigger->id, other->id);
      }
    }
    // Holds Refs rather than record pointers, because handlers run later and may change the
    // records.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> out;
    for (const auto& key : now) {  // ordered by join order
      if (touching.contains(key)) continue;
      out.emplace_back(Find(key.first)->collider, Find(key.second)->collider);
    }
    // Replaced, not merged: a pair that has parted is forgotten, so touching again counts as a new
    // entry. With (1, 2) before and (1, 2), (1, 3) now, only (1, 3) is returned.
    touching = std::move(now);
    return out;
  }

  // The body of `body` as the engine knows it, if built.
  std::optional<PhysicsEngine::BodyId> IdOf(const Rigidbody& body) {
    // Builds a body that has just joined, so a velocity or impulse given right after activation
    // has a body to act on and is not lost to a later first build.
    Sync();
    PhysicsRecord* record = Find(body.scene_object());
    // A second rigid body on the same object never got into the record, so it has no id of its
    // own.
    if (!record || record->body != &body || !record->built) return std::nullopt;
    return record->id;
  }
};

PhysicsWorld::PhysicsWorld(FrameLoop& loop, std::unique_ptr<PhysicsEngine> engine)
    : impl_(std::make_unique<Impl>(std::move(engine))), loop_(&loop) {
  loop_->AddFrameService(this);
  Install(this);
}

PhysicsWorld::PhysicsWorld()
    : impl_(std::make_unique<Impl>(std::make_unique<NullPhysicsEngine>())) {}

PhysicsWorld& PhysicsWorld::Unstepped() {
  // Made on first use, so components may join during startup.
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::~PhysicsWorld() {
  if (loop_) loop_->RemoveFrameService(this);
  // Another world may have been installed since; that one must stay current.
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

Vector3 PhysicsWorld::gravity() const { return impl_->engine->gravity(); }

void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->engine->SetGravity(gravity); }

void PhysicsWorld::OnFrameStart() {
  if (!loop_) return;
  // Time short of a full step carries over. At 144 frames a second each frame adds about 0.417 of
  // a step, so the third reaches 1.25: one step runs and 0.25 stays.
  pending_ += loop_->clock().delta_time();
  // A frame's float delta is a hair off the fixed step; the margin keeps one step per frame.
  int due = static_cast<int>(std::floor(pending_ / kFixedStep + 1e-3));
  if (due <= 0) return;
  // A frame of half a second has 30 steps due: 8 run and the rest is forgotten, so one slow frame
  // does not load the next.
  if (due > kMaxStepsPerFrame) {
    due = kMaxStepsPerFrame;
    pending_ = 0;
  } else {
    // The margin may run a step slightly early: 0.01666 s counts as one step and would leave about
    // -0.000007, which is raised to 0.
    pending_ = std::max(0.0, pending_ - due * kFixedStep);
  }
  for (int i = 0; i < due; ++i) Step();
}

void PhysicsWorld::Step() {
  impl_->Sync();
  impl_->engine->Step(kFixedStep);
  ++steps_;
  impl_->WriteBack();
  // The list is complete before the first handler runs, so handlers may add or remove components
  // without disturbing this loop.
  for (auto& [trigger, other] : impl_->NewEntries()) {
    // An earlier handler may have done away with this trigger, so it is looked up again here.
    if (Collider* t = trigger.get()) t->OnTriggerEnter.Raise(other.get());
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray,
                                                const std::vector<std::string>& layers) {
  // Colliders added, changed or moved since the last step must be found where they are now.
  impl_->Sync();
  // Far enough to leave everything in the world behind.
  float reach = 1;
  for (const auto& record : impl_->records) {
    if (!record->collider) continue;
    // Distance to the body plus how far its solid reaches, plus 1 to end clearly past it: a body
    // 10 away with reach 2 makes the ray 13 long. Direction is ignored, which can only lengthen
    // it.
    reach = std::max(reach, Vector3::Distance(record->position, ray.origin) + record->reach + 1);
  }
  // With the direction at length 1 the ray is exactly reach long, so the hit fraction times reach
  // is the distance.
  const Vector3 end = ray.origin + ray.direction.Normalized() * reach;
  std::optional<PhysicsEngineHit> hit =
      impl_->engine->RayCast(ray.origin, end, [&](PhysicsEngine::BodyId id) {
        // Filtering happens inside the engine's search, so a body on another layer does not hide
        // one behind it.
        const PhysicsRecord* record = impl_->Find(id);
        if (!record || !record->collider) return false;
        return layers.empty() ||
               std::find(layers.begin(), layers.end(), record->object->layer()) != layers.end();
      });
  if (!hit) return std::nullopt;
  const PhysicsRecord* record = impl_->Find(hit->body);
  if (!record) return std::nullopt;
  return RaycastHit{record->collider, record->object, hit->point, hit->normal,
                    hit->fraction * reach};
}

void PhysicsWorld::Add(Collider& collider) {
  PhysicsRecord& record = impl_->RecordOf(collider.scene_object());
  if (record.collider) return;  // an object takes part with its first collider
  record.collider = &collider;
  impl_->MarkDirty(record);
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsRecord* record = impl_->Find(collider.scene_object());
  // A collider that was turned away by Add must not take out the one that is in use.
  if (!record || record->collider != &collider) return;
  record->collider = nullptr;
  impl_->MarkDirty(*record);
}

void PhysicsWorld::Add(Rigidbody& body) {
  PhysicsRecord& record = impl_->RecordOf(body.scene_object());
  // As with colliders, the first rigid body on an object is the one that counts.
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
  record->id = impl_->next_joint_id++;
  // Not reported through any_dirty: the record starts dirty and Sync checks joints on its own. The
  // same joint must not be added twice, as no check is made.
  impl_->joints.push_back(std::move(record));
}

void PhysicsWorld::Remove(HingeJoint& joint) {
  std::erase_if(impl_->joints, [&](std::unique_ptr<JointRecord>& record) {
    if (record->joint != &joint) return false;
    // Taken out of the engine at once, since the record is about to go. Bodies leave only at the
    // next Sync, so a joint may be removed before or after its body.
    impl_->DropJoint(*record);
    return true;
  });
}

void PhysicsWorld::Changed(SceneObject& object) {
  // An object with neither collider nor body here has no record and is ignored.
  if (PhysicsRecord* record = impl_->Find(object)) impl_->MarkDirty(*record);
}

void PhysicsWorld::Changed(HingeJoint& joint) {
  for (auto& record : impl_->joints) {
    if (record->joint != &joint) continue;
    record->dirty = true;
    // The anchor, axis or partner is new, so a pivot fixed in the world earlier no longer applies;
    // the next build takes it from where the body is then.
    record->anchored = false;
  }
}

Vector3 PhysicsWorld::VelocityOf(const Rigidbody& body) {
  auto id = impl_->IdOf(body);
  // A body that is not in this world reads as still, and the setters below ignore it.
  return id ? impl_->engine->VelocityOf(*id) : Vector3();
}

void PhysicsWorld::SetVelocityOf(const Rigidbody& body, Vector3 velocity) {
  if (auto id = impl_->IdOf(body)) impl_->engine->SetVelocityOf(*id, velocity);
}

Vector3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) {
  auto id = impl_->IdOf(body);
  return id ? impl_->engine->AngularVelocityOf(*id) : Vector3();
}

void PhysicsWorld::SetAngularVelocityOf(const Rigidbody& body, Vector3 velocity) {
  if (auto id = impl_->IdOf(body)) impl_->engine->SetAngularVelocityOf(*id, velocity);
}

void PhysicsWorld::AddImpulseTo(const Rigidbody& body, Vector3 impulse) {
  if (auto id = impl_->IdOf(body)) impl_->engine->AddImpulseTo(*id, impulse);
}

}  // namespace hv
