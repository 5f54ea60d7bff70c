#include "platform/backends/headless/headless_sensors.h"

#include "platform/system/log.h"

namespace hv {

Quaternion HeadlessSensors::attitude() const {
  return gyroscope_enabled() ? attitude_ : Quaternion::Identity();
}

Vector3 HeadlessSensors::gravity() const {
  return gyroscope_enabled() ? gravity_ : Vector3::Zero();
}

void HeadlessSensors::Vibrate() {
  ++vibrations_;
  Log::Info("DEVICE: vibrate");
}

void HeadlessSensors::Turn(float yaw, float pitch, float roll) {
  // Right-handed rotations of the device's axes in a frame with x right, y up and z towards
  // the visitor: yaw to the right, pitch raising the back, roll clockwise.
  const Quaternion device = Quaternion::AngleAxis(-yaw, Vector3::Up()) *
                            Quaternion::AngleAxis(pitch, Vector3::Right()) *
                            Quaternion::AngleAxis(-roll, Vector3::Forward());
  // That frame seen from the gyroscope's: its y up is the sensor's z, its z is south.
  attitude_ = Quaternion::AngleAxis(90, Vector3::Right()) * device;
  gravity_ = Quaternion::Inverse(device) * Vector3::Down();
}

}  // namespace hv
