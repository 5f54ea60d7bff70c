// The physics world of builds without Bullet (the browser's, for now): it keeps what joins it
// and answers ray casts against the colliders where their objects stand, but simulates
// nothing: bodies do not move, joints hold nothing and triggers report no entry.
#include "platform/physics/physics_world.h"

#ifndef HV_WITH_BULLET

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace hv {
namespace {

// Null while no world is installed; Current then returns the unstepped one.
PhysicsWorld* g_current = nullptr;

// Drops the sign that a mirrored object's scale carries, so that sizes stay positive.
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Distance along a unit ray to an axis-aligned box about the origin, or a negative number.
float HitBox(Vector3 origin, Vector3 direction, Vector3 half) {
  // The stretch of the ray inside the box, narrowed axis by axis. Since near starts at 0, a ray
  // starting inside gives 0 and a box wholly behind gives a miss.
  float near = 0, far = std::numeric_limits<float>::max();
  const float o[] = {origin.x, origin.y, origin.z};
  const float d[] = {direction.x, direction.y, direction.z};
  const float h[] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    // The ray runs along this pair of faces: it is either between them all the way or misses. This
    // also avoids a division by nearly zero.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (std::fabs(o[axis]) > h[axis]) return -1;
      continue;
    }
    // Where the ray crosses the two faces: from -5 heading +1 at a half size of 1, t0 is 4 and t1
    // is 6. Heading the other way swaps them.
    float t0 = (-h[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    // It has left one pair of faces before entering another, so it passes the box by.
    if (near > far) return -1;
  }
  return near;
}

// Solves for the distance at which the ray is radius away from the origin; direction must have
// length 1. From 5 away, aimed at the center of a sphere of radius 1: b = -5, c = 24, disc = 1, so
// t = 5 - 1 = 4.
float HitSphere(Vector3 origin, Vector3 direction, float radius) {
  const float b = Vector3::Dot(origin, direction);
  const float c = Vector3::Dot(origin, origin) - radius * radius;
  const float disc = b * b - c;
  if (disc < 0) return -1;
  const float t = -b - std::sqrt(disc);
  // A negative t with c <= 0 means the ray starts inside, which counts as a hit at 0; otherwise
  // the sphere is behind.
  return t >= 0 ? t : (c <= 0 ? 0 : -1);
}

}  // namespace

// Plain lists of what has joined, none of it owned; Remove must come before a component is
// destroyed.
struct PhysicsWorld::Impl {
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies;
  std::vector<HingeJoint*> joints;
  Vector3 gravity{0, -9.81f, 0};
};

PhysicsWorld::PhysicsWorld(FrameLoop& loop) : impl_(std::make_unique<Impl>()), loop_(&loop) {
  loop_->AddFrameService(this);
  Install(this);
}

// No loop and no Install: this one serves only as the fallback.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld& PhysicsWorld::Unstepped() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::~PhysicsWorld() {
  if (loop_) loop_->RemoveFrameService(this);
  if (g_current == this) Install(nullptr);
  // Components may outlive the world; cleared pointers keep them from calling it when they
  // deactivate.
  for (Collider* collider : impl_->colliders) collider->world_ = nullptr;
  for (Rigidbody* body : impl_->bodies) body->world_ = nullptr;
  for (HingeJoint* joint : impl_->joints) joint->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current ? g_current : &Unstepped(); }
void PhysicsWorld::Install(PhysicsWorld* world) { g_current = world; }

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->gravity = gravity; }

void PhysicsWorld::OnFrameStart() {
  if (!loop_) return;
  // Collects time until a whole step is due, with the same small margin for float deltas.
  pending_ += loop_->clock().delta_time();
  const int due =
      std::min(kMaxStepsPerFrame, static_cast<int>(std::floor(pending_ / kFixedStep + 1e-3)));
  for (int i = 0; i < due; ++i) Step();
  pending_ = due > 0 ? std::max(0.0, pending_ - due * kFixedStep) : pending_;
}

// Only the count advances; there is nothing to move.
void PhysicsWorld::Step() { ++steps_; }

// Tests the colliders one by one and keeps the nearest hit, reading transforms and shapes afresh,
// so nothing has to be brought up to date first.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray,
                                                const std::vector<std::string>& layers) {
  std::optional<RaycastHit> best;
  const Vector3 direction = ray.direction.Normalized();
  for (Collider* collider : impl_->colliders) {
    SceneObject& object = collider->scene_object();
    if (!layers.empty() &&
        std::find(layers.begin(), layers.end(), object.layer()) == layers.end()) {
      continue;
    }
    const Transform& transform = object.transform();
    const Vector3 scale = Abs(transform.lossy_scale());
    // The ray is turned into the collider's frame so that the box tests can be axis-aligned. Only
    // position and rotation are undone, while scale goes into the shape's size, so t stays a
    // distance in world units.
    const Quaternion inverse = Quaternion::Inverse(transform.rotation());
    const Vector3 centre = transform.TransformPoint(collider->center());
    const Vector3 origin = inverse * (ray.origin - centre);
    const Vector3 local = inverse * direction;
    const ColliderShape shape = collider->shape();
    // Negative stands for a miss throughout.
    float t = -1;
    switch (shape.kind) {
      case ColliderShape::Kind::kBox:
        t = HitBox(origin, local, Vector3::Scale(shape.size, scale) * 0.5f);
        break;
      case ColliderShape::Kind::kSphere:
        t = HitSphere(origin, local, shape.radius * std::max({scale.x, scale.y, scale.z}));
        break;
      case ColliderShape::Kind::kCapsule: {
        // Its bounding box stands in for the capsule.
        const float r = shape.radius * std::max(scale.x, scale.z);
        // With radius 0.5, height 2 and scale 1 the half sizes are 0.5, 1 and 0.5.
        t = HitBox(origin, local, {r, shape.height * scale.y / 2, r});
        break;
      }
    }
    // On equal distances the collider that joined first wins.
    if (t < 0 || (best && t >= best->distance)) continue;
    // The normal given is the ray's direction reversed, for each kind of shape.
    best = RaycastHit{collider, &object, ray.origin + direction * t, -direction, t};
  }
  return best;
}

// Each collider is kept, even several on one object, and each is tested by Raycast.
void PhysicsWorld::Add(Collider& collider) { impl_->colliders.push_back(&collider); }
void PhysicsWorld::Remove(Collider& collider) { std::erase(impl_->colliders, &collider); }
void PhysicsWorld::Add(Rigidbody& body) { impl_->bodies.push_back(&body); }
void PhysicsWorld::Remove(Rigidbody& body) { std::erase(impl_->bodies, &body); }
void PhysicsWorld::Add(HingeJoint& joint) { impl_->joints.push_back(&joint); }
void PhysicsWorld::Remove(HingeJoint& joint) { std::erase(impl_->joints, &joint); }
// Nothing is built from components here, so a change needs no follow-up.
void PhysicsWorld::Changed(SceneObject&) {}
void PhysicsWorld::Changed(HingeJoint&) {}
// Bodies read as still, and velocities and impulses given to them are dropped.
Vector3 PhysicsWorld::VelocityOf(const Rigidbody&) { return {}; }
void PhysicsWorld::SetVelocityOf(const Rigidbody&, Vector3) {}
Vector3 PhysicsWorld::AngularVelocityOf(const Rigidbody&) { return {}; }
void PhysicsWorld::SetAngularVelocityOf(const Rigidbody&, Vector3) {}
void PhysicsWorld::AddImpulseTo(const Rigidbody&, Vector3) {}

}  // namespace hv

#endif  // !HV_WITH_BULLET
