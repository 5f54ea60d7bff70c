#pragma once

#include <string>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace hv {

// The device's motion sensors, vibration and screen orientation.
class Sensors {
 public:
  virtual ~Sensors() = default;

  virtual bool gyroscope_exists() const = 0;
  virtual bool gyroscope_enabled() const = 0;
  // Has no effect on a device without a gyroscope.
  virtual void SetGyroscopeEnabled(bool enabled) = 0;
  // The device's attitude; identity while the gyroscope is not enabled.
  virtual Quaternion attitude() const = 0;
  // Direction of gravity in the device's frame, in g; zero while the gyroscope is not enabled.
  virtual Vector3 gravity() const = 0;
  // Accelerometer reading, in g.
  virtual Vector3 acceleration() const = 0;
  virtual void Vibrate() = 0;
  // "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight" or "Unknown".
  virtual std::string screen_orientation() const = 0;

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), NullSensors: no sensor at all. Never null; not owned.
  static Sensors* Current();
  static void Install(Sensors* sensors);
};

}  // namespace hv
