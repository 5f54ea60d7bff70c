#include "platform/backends/desktop/sdl_sensors.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"

namespace hv {

SdlSensors::SdlSensors() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  sensor_subsystem_ = true;
  for (int i = 0; i < SDL_NumSensors() && !gyro_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) gyro_ = SDL_SensorOpen(i);
  }
}

SdlSensors::~SdlSensors() {
  if (gyro_) SDL_SensorClose(gyro_);
  if (sensor_subsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlSensors::Handle(const SDL_Event& event) {
  auto key_axis = [](SDL_Keycode key, int& turn, int& tilt, int sign) {
    switch (key) {
      case SDLK_LEFT:
      case SDLK_a:
        turn = -sign;
        break;
      case SDLK_RIGHT:
      case SDLK_d:
        turn = sign;
        break;
      case SDLK_UP:
      case SDLK_w:
        tilt = sign;
        break;
      case SDLK_DOWN:
      case SDLK_s:
        tilt = -sign;
        break;
      default:
        break;
    }
  };
  switch (event.type) {
    case SDL_KEYDOWN:
      key_axis(event.key.keysym.sym, turn_, tilt_, 1);
      break;
    // A sign of 0 clears the axis the released key belongs to; other keys leave both axes as they
    // are.
    case SDL_KEYUP: {
      int turn = turn_, tilt = tilt_;
      key_axis(event.key.keysym.sym, turn, tilt, 0);
      turn_ = turn;
      tilt_ = tilt;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_RIGHT) dragging_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT) dragging_ = false;
      break;
    case SDL_MOUSEMOTION:
      if (dragging_) {
        // The view follows the hand: dragging to the right looks to the left.
        heading_ -= static_cast<float>(event.motion.xrel) * kDragDegreesPerPoint;
        pitch_ += static_cast<float>(event.motion.yrel) * kDragDegreesPerPoint;
      }
      break;
    default:
      break;
  }
  // Stops short of straight up or down. Update keeps the same limits.
  pitch_ = std::clamp(pitch_, -85.0f, 85.0f);
}

void SdlSensors::Update(double seconds) {
  const auto dt = static_cast<float>(seconds);
  heading_ += static_cast<float>(turn_) * kKeyDegreesPerSecond * dt;
  pitch_ =
      std::clamp(pitch_ + static_cast<float>(tilt_) * kKeyDegreesPerSecond * dt, -85.0f, 85.0f);
  heading_ = std::fmod(heading_, 360.0f);
  if (!gyro_) return;
  float rates[3] = {};
  if (SDL_SensorGetData(gyro_, rates, 3) != 0) return;
  const Vector3 rate{rates[0], rates[1], rates[2]};  // radians a second about the device's axes
  const float speed = rate.Magnitude();
  if (speed * dt < 1e-6f) return;
  device_turn_ = Quaternion::Normalize(
      device_turn_ * Quaternion::AngleAxis(Mathf::Degrees(speed * dt), rate / speed));
}

Quaternion SdlSensors::Upright() const {
  return Quaternion::AngleAxis(-heading_, {0, 0, 1}) *
         Quaternion::AngleAxis(90 + pitch_, {1, 0, 0});
}

Quaternion SdlSensors::attitude() const {
  return enabled_ ? Upright() * device_turn_ : Quaternion::Identity();
}

// Turns the world's down into device axes: upright and with no gyroscope turn it reads (0, -1, 0).
Vector3 SdlSensors::gravity() const {
  return enabled_ ? Quaternion::Inverse(attitude()) * Vector3{0, 0, -1} : Vector3{};
}

// Unlike gravity, this does not depend on the gyroscope being enabled.
Vector3 SdlSensors::acceleration() const {
  return Quaternion::Inverse(Upright() * device_turn_) * Vector3{0, 0, -1};
}

}  // namespace hv
