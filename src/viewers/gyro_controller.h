#pragma once

#include "platform/core/component.h"
#include "platform/core/quaternion.h"

namespace hv {

// Turns the view camera (its own object) with the device gyroscope. At each activation the
// gyroscope is attached: the camera keeps its horizontal heading and the device's present
// heading becomes the reference for it; from then on tilt, roll and turns of the device follow,
// through a low-pass filter that moves a fixed fraction of the way each frame. Without a
// gyroscope, or while it is switched off, nothing drives the camera: each showing levels it at
// its heading, and dragging turns it (DragLookController). With motion reduced, each showing
// starts likewise until the visitor switches the phone's motion on.
class GyroController : public Component {
  HV_KIND(GyroController)

 public:
  // Sets the camera rotation to identity.
  void ResetCameraPosition();
  // Calibrates and drives the camera from now on; the phone's motion switched back on.
  void AttachGyro();
  // Stops driving the camera, which keeps its rotation (dragging may turn it then).
  void DetachGyro();

  bool gyroEnabled = true;
  bool debug = true;

  static constexpr float lowPassFilterFactor = 0.2f;
  // Fixed offset between the sensor's frame (Z up) and the scene's frame (Y up).
  static constexpr Quaternion baseIdentity{0.70710677f, 0, 0, 0.70710677f};

  // The calibration state, for diagnostics.
  Quaternion CameraBase() const { return cameraBase; }
  Quaternion Calibration() const { return calibration; }
  Quaternion BaseOrientation() const { return baseOrientation; }
  Quaternion ReferanceRotation() const { return referanceRotation; }
  // The rotation the filter is heading for, from the attitude read now.
  Quaternion TargetRotation() const;

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnOverlay(Overlay& overlay) override;

 private:
  void UpdateCalibration(bool onlyHorizontal);
  void UpdateCameraBaseRotation(bool onlyHorizontal);
  // The sensor's right-handed attitude in the scene's left-handed frame.
  static Quaternion ConvertRotation(Quaternion q);
  void ResetBaseOrientation();
  void RecalculateReferenceRotation();

  Quaternion cameraBase = Quaternion::Identity();
  Quaternion calibration = Quaternion::Identity();
  Quaternion baseOrientation = baseIdentity;
  Quaternion baseOrientationRotationFix = Quaternion::Identity();
  Quaternion referanceRotation = Quaternion::Identity();
};

}  // namespace hv
