#pragma once

#include <string>

#include "platform/input/sensors.h"

namespace hv {

// A device without motion sensors: no gyroscope (so identity attitude and no gravity), no
// acceleration, a vibration that does nothing, an unknown orientation.
class NullSensors : public Sensors {
 public:
  bool gyroscope_exists() const override { return false; }
  bool gyroscope_enabled() const override { return false; }
  void SetGyroscopeEnabled(bool) override {}
  Quaternion attitude() const override { return {}; }
  Vector3 gravity() const override { return {}; }
  Vector3 acceleration() const override { return {}; }
  void Vibrate() override {}
  std::string screen_orientation() const override { return "Unknown"; }
};

}  // namespace hv
