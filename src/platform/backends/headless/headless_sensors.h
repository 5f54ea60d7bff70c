#pragma once

#include <string>

#include "platform/input/sensor_script.h"
#include "platform/input/sensors.h"

namespace hv {

// Sensors whose readings tests set directly.
// Defaults: a gyroscope that exists and is off, gravity straight down the device's -y, no
// acceleration beyond gravity, "Portrait".
class HeadlessSensors : public Sensors, public SensorScript {
 public:
  HeadlessSensors() = default;
  HeadlessSensors(const HeadlessSensors&) = delete;
  HeadlessSensors& operator=(const HeadlessSensors&) = delete;

  bool gyroscope_exists() const override { return exists_; }
  bool gyroscope_enabled() const override { return exists_ && enabled_; }
  void SetGyroscopeEnabled(bool enabled) override { enabled_ = enabled; }
  Quaternion attitude() const override;
  Vector3 gravity() const override;
  Vector3 acceleration() const override { return acceleration_; }
  // Counted, and logged so that a transcript shows each one.
  void Vibrate() override;
  std::string screen_orientation() const override { return orientation_; }

  void SetGyroscopeExists(bool exists) { exists_ = exists; }
  void SetAttitude(Quaternion attitude) { attitude_ = attitude; }
  void SetGravity(Vector3 gravity) { gravity_ = gravity; }
  void SetAcceleration(Vector3 acceleration) { acceleration_ = acceleration; }
  // The attitude in the gyroscope's frame (x east, y north, z up, facing north at yaw 0) and
  // the gravity in the device's frame (x right, y up the screen, z out of it), in g.
  void Turn(float yaw, float pitch, float roll) override;
  void Orient(int angle) override { orientation_ = OrientationName(angle); }
  void SetScreenOrientation(std::string orientation) { orientation_ = std::move(orientation); }
  int vibration_count() const { return vibrations_; }

 private:
  bool exists_ = true;
  bool enabled_ = false;
  Quaternion attitude_;
  Vector3 gravity_{0, -1, 0};
  Vector3 acceleration_{0, -1, 0};
  std::string orientation_ = "Portrait";
  int vibrations_ = 0;
};

}  // namespace hv
