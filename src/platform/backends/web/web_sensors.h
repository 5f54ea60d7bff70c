#pragma once

#include <string>

#include "platform/input/sensor_script.h"
#include "platform/input/sensors.h"

namespace hv {

// The phone's motion sensors as the browser reports them: device orientation for the
// gyroscope's attitude, device motion for gravity and acceleration, the Vibration API, and the
// screen's orientation. A gyroscope counts as present once the browser has sent one reading
// with angles (desktops send none, or empty ones), or a script has turned the phone: a turn
// holds until the browser's next reading.
class WebSensors : public Sensors, public SensorScript {
 public:
  WebSensors();
  ~WebSensors() override;
  WebSensors(const WebSensors&) = delete;
  WebSensors& operator=(const WebSensors&) = delete;

  bool gyroscope_exists() const override { return exists_; }
  bool gyroscope_enabled() const override { return exists_ && enabled_; }
  void SetGyroscopeEnabled(bool enabled) override { enabled_ = enabled; }
  Quaternion attitude() const override;
  Vector3 gravity() const override;
  Vector3 acceleration() const override { return acceleration_; }
  void Vibrate() override;
  std::string screen_orientation() const override;
  // screen.orientation.angle (window.orientation where that is missing).
  int screen_orientation_angle() const override;

  // The browser's angles in degrees: alpha about the device's z, then beta about x, then gamma
  // about y, from a frame with z up.
  static Quaternion AttitudeFromAngles(double alpha, double beta, double gamma);

  void OnOrientation(double alpha, double beta, double gamma);
  // Acceleration including gravity, in m/s², in the device's frame.
  void OnMotion(double x, double y, double z);
  void Turn(float yaw, float pitch, float roll) override;
  // Holds until the browser's own angle changes.
  void Orient(int angle) override;

 private:
  bool Oriented() const;

  int oriented_angle_ = -1;  // a script's, or -1
  int browser_angle_ = 0;    // the browser's when the script oriented it
  bool exists_ = false;
  bool enabled_ = false;
  Quaternion attitude_;
  // Upright in portrait until the browser says otherwise.
  Vector3 gravity_{0, -1, 0};
  Vector3 acceleration_{0, -1, 0};
};

}  // namespace hv
