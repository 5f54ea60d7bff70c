#include "platform/core/transform.h"

#include "platform/core/scene_object.h"

namespace hv {

const Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const { return TransformPoint(Vector3::Zero()); }

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossy_scale(), local_scale_) : local_scale_;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  SetRotation(Quaternion::LookRotation(target - position(), up));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position x = 1, local x = 1
  // becomes 3. InverseTransformPoint undoes this backwards: (3 - 1) / 2 = 1.
  Vector3 in_parent = local_rotation_ * Vector3::Scale(local_scale_, local) + local_position_;
  const Transform* p = parent();
  return p ? p->TransformPoint(in_parent) : in_parent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 in_parent = p ? p->InverseTransformPoint(world) : world;
  Vector3 v = Quaternion::Inverse(local_rotation_) * (in_parent - local_position_);
  // An axis scaled to 0 cannot be inverted; it yields 0 instead of infinity or NaN.
  auto safe_div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safe_div(v.x, local_scale_.x), safe_div(v.y, local_scale_.y),
          safe_div(v.z, local_scale_.z)};
}

}  // namespace hv
