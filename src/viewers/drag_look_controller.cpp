#include "viewers/drag_look_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"
#include "platform/core/quaternion.h"
#include "platform/core/scene_object.h"
#include "platform/input/sensors.h"
#include "platform/render/screen.h"
#include "platform/toolkit/pointer_event_data.h"
#include "viewers/gyro_controller.h"

namespace hv {

bool DragLookController::GyroscopeDrives() const {
  return _gyroController && _gyroController->gyroEnabled && Sensors::Current()->gyroscope_enabled();
}

SceneObject* DragLookController::CameraObject() const {
  return _gyroController ? &_gyroController->scene_object() : nullptr;
}

void DragLookController::Turn(Vector2 pixels) {
  const float per_pixel = kDegreesPerScreenWidth / static_cast<float>(std::max(1, Screen::width()));
  TurnBy(-pixels.x * per_pixel, -pixels.y * per_pixel);
}

bool DragLookController::OnArrowKey(int right, int up) {
  return TurnBy(static_cast<float>(right) * kDegreesPerKey,
                static_cast<float>(up) * kDegreesPerKey);
}

bool DragLookController::TurnBy(float right, float up) {
  SceneObject* camera = CameraObject();
  if (!camera || GyroscopeDrives()) return false;
  // Yaw and pitch are read back from where the camera looks, so a turn goes on from wherever
  // the gyroscope or the last turn left the view; its roll is dropped.
  const Vector3 forward = camera->transform().forward();
  const float yaw = Mathf::Degrees(std::atan2(forward.x, forward.z)) + right;
  const float pitch = Mathf::Clamp(
      Mathf::Degrees(std::asin(Mathf::Clamp(forward.y, -1.0f, 1.0f))) + up, -kMaxPitch, kMaxPitch);
  camera->transform().SetRotation(Quaternion::Euler(-pitch, yaw, 0));
  return true;
}

void DragLookController::ToggleMotion() {
  if (!_gyroController) return;
  if (GyroscopeDrives()) {
    _gyroController->DetachGyro();
  } else {
    Sensors::Current()->SetGyroscopeEnabled(true);
    _gyroController->AttachGyro();
  }
}

// The view follows the pointer from where it went down, by the way it went since the last
// call, whatever steps the input system sends the calls at.
void DragLookController::OnBeginDrag(PointerEventData& data) {
  last_position_ = data.press_position();
  OnDrag(data);
}

void DragLookController::OnDrag(PointerEventData& data) {
  Turn(data.position() - last_position_);
  last_position_ = data.position();
}

void DragLookController::OnActivate() { ShowMotionButton(); }

// A browser learns of its gyroscope with its first reading, which may come after the view has
// opened: the button then appears, and offers to switch the phone's motion on.
void DragLookController::OnFrame() { ShowMotionButton(); }

void DragLookController::ShowMotionButton() {
  const bool exists = Sensors::Current()->gyroscope_exists();
  if (_motionButton && _motionButton->active_self() != exists) _motionButton->SetActive(exists);
}

}  // namespace hv
