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
  // Degrees by which the screen's picture is turned anticlockwise against the device, as
  // browsers report it: 0 in portrait (and when unknown), 90 with the device turned
  // anticlockwise into landscape ("LandscapeLeft"), 180 upside down, 270 ("LandscapeRight").
  // The attitude is the device's; what the visitor sees upright is the screen's.
  virtual int screen_orientation_angle() const { return OrientationAngle(screen_orientation()); }

  // The angle that goes with an orientation's name, and the name of an angle (a multiple of
  // 90 degrees; "Unknown" for any other).
  static int OrientationAngle(const std::string& name);
  static std::string OrientationName(int angle);
  // The attitude of the screen's frame (x to the right of the picture, y up it, z out of the
  // screen): the device's attitude turned back by the screen's angle about the device's z.
  static Quaternion ScreenAttitude(Quaternion attitude, int screen_angle);

  // The installed service; until the composition root installs one, and after
  // Install(nullptr), NullSensors: no sensor at all. Never null; not owned.
  static Sensors* Current();
  static void Install(Sensors* sensors);
};

}  // namespace hv
