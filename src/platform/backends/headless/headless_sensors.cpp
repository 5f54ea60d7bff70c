#include "platform/backends/headless/headless_sensors.h"

namespace hv {

HeadlessSensors::HeadlessSensors() { Sensors::Install(this); }

HeadlessSensors::~HeadlessSensors() {
  if (Sensors::Current() == this) Sensors::Install(nullptr);
}

Quaternion HeadlessSensors::attitude() const {
  return gyroscope_enabled() ? attitude_ : Quaternion::Identity();
}

Vector3 HeadlessSensors::gravity() const {
  return gyroscope_enabled() ? gravity_ : Vector3::Zero();
}

}  // namespace hv
