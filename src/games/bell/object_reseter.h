#pragma once

#include "platform/core/component.h"
#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/physics/rigidbody.h"

namespace hv {

// Puts its object back where it stood at its first frame, at rest, for a new try.
class ObjectReseter : public Component {
  HV_KIND(ObjectReseter)

 public:
  // Shows the object, restores its local position and rotation, and stops its body.
  void ResetObject();

  Vector3 _originalPosition;
  Quaternion _originalRotation;
  Ref<Rigidbody> _rigidbody;

 protected:
  void OnFirstFrame() override;
};

}  // namespace hv
