#include "viewers/gyro_controller.h"

#include <string>

#include "platform/core/overlay.h"
#include "platform/core/rect.h"
#include "platform/core/scene_object.h"
#include "platform/core/vector3.h"
#include "platform/input/sensors.h"
#include "platform/render/screen.h"
#include "platform/system/log.h"
#include "ui/display_preferences.h"

namespace hv {
namespace {

// A device without sensors reads as one at rest, so the view still shows, unturned. The view
// turns with the screen's picture, which a phone held sideways turns against the device: the
// horizon stays level in landscape too.
Quaternion Attitude() {
  const Sensors& sensors = *Sensors::Current();
  return Sensors::ScreenAttitude(sensors.attitude(), sensors.screen_orientation_angle());
}

bool GyroscopeOn() { return Sensors::Current()->gyroscope_enabled(); }

void SetGyroscopeOn(bool on) { Sensors::Current()->SetGyroscopeEnabled(on); }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

constexpr float kLabelHeight = 24;

}  // namespace

// A quaternion and its negative are the same rotation, so negating z and w equals negating x and
// y: the rotation mirrored along the Z axis.
Quaternion GyroController::ConvertRotation(Quaternion q) { return {q.x, q.y, -q.z, -q.w}; }

// The product applies from right to left: the attitude is taken relative to the reference while
// still in the sensor's frame, then converted, and the camera's heading is put on last.
Quaternion GyroController::TargetRotation() const {
  return cameraBase * ConvertRotation(referanceRotation * Attitude());
}

void GyroController::ResetCameraPosition() {
  scene_object().transform().SetRotation(Quaternion::Identity());
}

void GyroController::OnActivate() {
  if (!Sensors::Current()->gyroscope_exists()) {
    // An attitude that never changes would hold the camera at a fixed tilt; level it at its
    // heading instead and leave it to dragging.
    Log::Warning("GyroController: no gyroscope, the view turns by dragging");
    UpdateCameraBaseRotation(true);
    scene_object().transform().SetRotation(cameraBase);
    return;
  }
  if (DisplayPreferences::motion_reduced()) {
    // A view that swings with every move of the hand is what less motion asks to avoid: it
    // stays level until the visitor switches the phone's motion on, and dragging turns it.
    gyroEnabled = false;
    UpdateCameraBaseRotation(true);
    scene_object().transform().SetRotation(cameraBase);
    return;
  }
  SetGyroscopeOn(true);
  AttachGyro();
}

void GyroController::OnFrame() {
  // A gyroscope switched off reads as a device at rest, which would pull the view back.
  if (!gyroEnabled || !GyroscopeOn()) return;
  Transform& transform = scene_object().transform();
  transform.SetRotation(
      Quaternion::Slerp(transform.rotation(), TargetRotation(), lowPassFilterFactor));
}

// The order matters: calibration reads the orientation fix, the reference is built from
// calibration and base orientation, and the camera's old heading must be read before its rotation
// is overwritten. The last step jumps straight to the target, without the filter.
void GyroController::AttachGyro() {
  gyroEnabled = true;
  ResetBaseOrientation();
  UpdateCalibration(true);
  UpdateCameraBaseRotation(true);
  RecalculateReferenceRotation();
  scene_object().transform().SetRotation(TargetRotation());
}

// The sensor stays on; OnFrame stops at the cleared flag.
void GyroController::DetachGyro() { gyroEnabled = false; }

// A new calibration reaches TargetRotation through RecalculateReferenceRotation. A device lying
// flat has no horizontal heading, so identity stands in. Otherwise the sensor's Y axis is turned
// onto the heading: a back of (1, 0, -0.5) flattens to (1, 0, 0), a quarter turn about Z.
void GyroController::UpdateCalibration(bool onlyHorizontal) {
  if (onlyHorizontal) {
    // Out of the back of the device; the sensor's frame has Z up.
    Vector3 back = Attitude() * Vector3{0, 0, -1};
    Vector3 horizontal{back.x, back.y, 0};
    calibration =
        Vector3::ApproximatelyEqual(horizontal, Vector3::Zero())
            ? Quaternion::Identity()
            : Quaternion::FromToRotation(baseOrientationRotationFix * Vector3::Up(), horizontal);
  } else {
    calibration = Attitude();
  }
}

void GyroController::UpdateCameraBaseRotation(bool onlyHorizontal) {
  const Transform& transform = scene_object().transform();
  if (onlyHorizontal) {
    // Dropping y leaves the heading without the pitch; looking straight up or down leaves nothing
    // to turn towards, hence the identity.
    Vector3 forward = transform.forward();
    Vector3 horizontal{forward.x, 0, forward.z};
    cameraBase = Vector3::ApproximatelyEqual(horizontal, Vector3::Zero())
                     ? Quaternion::Identity()
                     : Quaternion::FromToRotation(Vector3::Forward(), horizontal);
  } else {
    cameraBase = transform.rotation();
  }
}

void GyroController::ResetBaseOrientation() {
  baseOrientationRotationFix = Quaternion::Identity();
  baseOrientation = baseOrientationRotationFix * baseIdentity;
}

void GyroController::RecalculateReferenceRotation() {
  // Equals the inverse of calibration * baseOrientation, so both inputs must be up to date before
  // this runs.
  referanceRotation = Quaternion::Inverse(baseOrientation) * Quaternion::Inverse(calibration);
}

void GyroController::OnOverlay(Overlay& overlay) {
  if (!debug) return;
  const float width = static_cast<float>(Screen::width());
  float y = 0;
  auto label = [&](const std::string& text) {
    overlay.Label({0, y, width, kLabelHeight}, text);
    y += kLabelHeight;
  };
  auto button = [&](const std::string& text, float height) {
    bool pressed = overlay.Button({0, y, width, height}, text);
    y += height;
    return pressed;
  };

  label("Orientation: " + Sensors::Current()->screen_orientation());
  label("Calibration: " + calibration.ToString());
  label("Camera base: " + cameraBase.ToString());
  // The platform's reading, before the screen's turn.
  label("input.gyro.attitude: " + Sensors::Current()->attitude().ToString());
  label("transform.rotation: " + scene_object().transform().rotation().ToString());

  const bool gyroscope_on = GyroscopeOn();
  if (button(std::string("On/off gyro: ") + FlagText(gyroscope_on), 100)) {
    SetGyroscopeOn(!gyroscope_on);
  }
  if (button(std::string("On/off gyro controller: ") + FlagText(gyroEnabled), 100)) {
    if (gyroEnabled) {
      DetachGyro();
    } else {
      AttachGyro();
    }
  }
  if (button("Update gyro calibration (Horizontal only)", 80)) UpdateCalibration(true);
  if (button("Update camera base rotation (Horizontal only)", 80)) UpdateCameraBaseRotation(true);
  if (button("Reset base orientation", 80)) ResetBaseOrientation();
  if (button("Reset camera rotation", 80)) ResetCameraPosition();
}

}  // namespace hv
