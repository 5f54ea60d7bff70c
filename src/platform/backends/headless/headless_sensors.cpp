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
  const Orientation turned = Turned(yaw, pitch, roll);
  attitude_ = turned.attitude;
  gravity_ = turned.gravity;
}

}  // namespace hv
