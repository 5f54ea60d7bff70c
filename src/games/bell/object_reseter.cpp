/*
 * Records the object's local pose once, at its first frame, and writes it back on request, so
 * ResetObject relies on that frame having passed.
 */
#include "games/bell/object_reseter.h"

#include "platform/core/scene_object.h"

namespace hv {

void ObjectReseter::OnFirstFrame() {
  Transform& transform = scene_object().transform();
  _originalPosition = transform.local_position();
  _originalRotation = transform.local_rotation();
  _rigidbody = scene_object().GetComponent<Rigidbody>();
}

void ObjectReseter::ResetObject() {
  scene_object().SetActive(true);
  Transform& transform = scene_object().transform();
  transform.SetLocalPosition(_originalPosition);
  transform.SetLocalRotation(_originalRotation);
  // Otherwise the body would carry its old swing on from the restored pose.
  if (Rigidbody* body = _rigidbody.get()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
}

}  // namespace hv
