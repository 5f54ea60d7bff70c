#pragma once

#include "platform/core/quaternion.h"
#include "platform/core/scene_changes.h"
#include "platform/core/vector3.h"

namespace hv {

class SceneObject;

// Placement of a scene object relative to its parent; world values are derived on demand.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vector3 local_position() const { return local_position_; }
  void SetLocalPosition(Vector3 p) { Set(local_position_, p); }
  Quaternion local_rotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion q) { Set(local_rotation_, q); }
  Vector3 local_scale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) { Set(local_scale_, s); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  // Product of the scales up the tree (no shear).
  Vector3 lossy_scale() const;

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }

  // Turns the object so that its forward points at `target`.
  void LookAt(Vector3 target, Vector3 up = Vector3::Up());

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  const Transform* parent() const;
  template <class T>
  static void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SceneChanges::Note();
  }

  SceneObject& owner_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
};

}  // namespace hv
