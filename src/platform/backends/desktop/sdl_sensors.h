#pragma once

#include <string>

#include "platform/input/sensors.h"

union SDL_Event;
struct _SDL_Sensor;

namespace hv {

// The device's motion on a desktop. A gyroscope that SDL finds (a tablet's, a game pad's) turns
// the attitude by its rates; without one, the arrow keys (or W A S D) and a drag with the right
// mouse button turn and tilt a phone held upright. The phone starts upright, its back to the
// north. Gravity and acceleration follow the attitude; vibration is counted.
class SdlSensors : public Sensors {
 public:
  SdlSensors();
  ~SdlSensors() override;
  SdlSensors(const SdlSensors&) = delete;
  SdlSensors& operator=(const SdlSensors&) = delete;

  // Takes key and right-button events; others are left alone.
  void Handle(const SDL_Event& event);
  // Advances the gyroscope or the held keys by `seconds`.
  void Update(double seconds);

  bool gyroscope_exists() const override { return true; }
  bool gyroscope_enabled() const override { return enabled_; }
  void SetGyroscopeEnabled(bool enabled) override { enabled_ = enabled; }
  Quaternion attitude() const override;
  Vector3 gravity() const override;
  Vector3 acceleration() const override;
  void Vibrate() override { ++vibrations_; }
  std::string screen_orientation() const override { return "Portrait"; }

  // Degrees clockwise from north seen from above, and up from the horizon.
  float heading() const { return heading_; }
  float pitch() const { return pitch_; }
  bool has_device_gyroscope() const { return gyro_ != nullptr; }

  static constexpr float kKeyDegreesPerSecond = 60;
  static constexpr float kDragDegreesPerPoint = 0.25f;

 private:
  Quaternion Upright() const;

  bool enabled_ = false;
  float heading_ = 0;
  float pitch_ = 0;
  int turn_ = 0;  // held keys: -1, 0, 1
  int tilt_ = 0;
  bool dragging_ = false;
  Quaternion device_turn_;  // what the device's gyroscope added
  _SDL_Sensor* gyro_ = nullptr;
  bool sensor_subsystem_ = false;
  int vibrations_ = 0;
};

}  // namespace hv
