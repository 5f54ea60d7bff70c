#include "platform/backends/web/web_sensors.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace hv {
namespace {

constexpr double kStandardGravity = 9.80665;

EM_BOOL OnOrientationEvent(int, const EmscriptenDeviceOrientationEvent* event, void* data) {
  // Browsers without the sensor send events with every angle null, which arrive as zeros.
  if (event->alpha == 0 && event->beta == 0 && event->gamma == 0) return EM_FALSE;
  static_cast<WebSensors*>(data)->OnOrientation(event->alpha, event->beta, event->gamma);
  return EM_FALSE;
}

EM_BOOL OnMotionEvent(int, const EmscriptenDeviceMotionEvent* event, void* data) {
  // An event without this field is dropped, so the last reading stays in place.
  if ((event->supportedFields &
       EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY) == 0) {
    return EM_FALSE;
  }
  static_cast<WebSensors*>(data)->OnMotion(event->accelerationIncludingGravityX,
                                           event->accelerationIncludingGravityY,
                                           event->accelerationIncludingGravityZ);
  return EM_FALSE;
}

// clang-format off
EM_JS(void, hv_web_vibrate, (), {
  if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(200);
});

EM_JS(int, hv_web_screen_orientation, (), {
  const type = (typeof screen !== "undefined" && screen.orientation && screen.orientation.type) || "";
  return ["portrait-primary", "portrait-secondary", "landscape-primary", "landscape-secondary"]
      .indexOf(type);
});
EM_JS(int, hv_web_screen_angle, (), {
  if (typeof screen !== "undefined" && screen.orientation &&
      typeof screen.orientation.angle === "number") {
    return screen.orientation.angle;
  }
  return (typeof window !== "undefined" && typeof window.orientation === "number")
      ? window.orientation : 0;
});
// clang-format on

}  // namespace

WebSensors::WebSensors() {
  emscripten_set_deviceorientation_callback(this, EM_FALSE, OnOrientationEvent);
  emscripten_set_devicemotion_callback(this, EM_FALSE, OnMotionEvent);
}

WebSensors::~WebSensors() {
  emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, nullptr);
  emscripten_set_devicemotion_callback(nullptr, EM_FALSE, nullptr);
}

Quaternion WebSensors::AttitudeFromAngles(double alpha, double beta, double gamma) {
  // Read from right to left, a vector is turned by gamma, then beta, then alpha, and the order
  // counts. With alpha and beta at 90 and gamma at 0, the device's y axis ends up along z; with
  // the first two factors swapped it would end up along minus x.
  return Quaternion::AngleAxis(static_cast<float>(alpha), {0, 0, 1}) *
         Quaternion::AngleAxis(static_cast<float>(beta), {1, 0, 0}) *
         Quaternion::AngleAxis(static_cast<float>(gamma), {0, 1, 0});
}

void WebSensors::OnOrientation(double alpha, double beta, double gamma) {
  // One event with angles is enough, and nothing sets this back. The attitude is stored even while
  // the gyroscope is disabled, so enabling it shows the latest one at once.
  exists_ = true;
  attitude_ = AttitudeFromAngles(alpha, beta, gamma);
}

void WebSensors::OnMotion(double x, double y, double z) {
  // The browser reports the push that holds the phone up; gravity pulls the other way.
  const Vector3 reading{static_cast<float>(-x / kStandardGravity),
                        static_cast<float>(-y / kStandardGravity),
                        static_cast<float>(-z / kStandardGravity)};
  // A phone held upright and still reports a y of about 9.8, which becomes (0, -1, 0), the value
  // both fields start with. Both take the same reading, so movement shows in gravity_ as well.
  gravity_ = reading;
  acceleration_ = reading;
}

void WebSensors::Turn(float yaw, float pitch, float roll) {
  const Orientation turned = Turned(yaw, pitch, roll);
  exists_ = true;
  attitude_ = turned.attitude;
  gravity_ = turned.gravity;
}

Quaternion WebSensors::attitude() const { return gyroscope_enabled() ? attitude_ : Quaternion(); }

Vector3 WebSensors::gravity() const { return gyroscope_enabled() ? gravity_ : Vector3{}; }

void WebSensors::Vibrate() { hv_web_vibrate(); }

void WebSensors::Orient(int angle) {
  oriented_angle_ = ((angle % 360) + 360) % 360;
  browser_angle_ = hv_web_screen_angle();
}

bool WebSensors::Oriented() const {
  return oriented_angle_ >= 0 && hv_web_screen_angle() == browser_angle_;
}

int WebSensors::screen_orientation_angle() const {
  if (Oriented()) return oriented_angle_;
  // window.orientation says -90 for 270.
  return ((hv_web_screen_angle() % 360) + 360) % 360;
}

std::string WebSensors::screen_orientation() const {
  if (Oriented()) return OrientationName(oriented_angle_);
  static constexpr const char* kNames[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                           "LandscapeRight"};
  const int index = hv_web_screen_orientation();
  return index < 0 ? "Unknown" : kNames[index];
}

}  // namespace hv
