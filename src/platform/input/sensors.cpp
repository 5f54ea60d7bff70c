#include "platform/input/sensors.h"

#include "platform/input/null_sensors.h"

namespace hv {
namespace {
Sensors* g_sensors = nullptr;
}  // namespace

Sensors* Sensors::Current() {
  // Built on first use and never destroyed, so a service asked for during exit still answers.
  static NullSensors* const fallback = new NullSensors();
  return g_sensors ? g_sensors : fallback;
}
void Sensors::Install(Sensors* sensors) { g_sensors = sensors; }

namespace {
constexpr const char* kOrientationNames[] = {"Portrait", "LandscapeLeft", "PortraitUpsideDown",
                                             "LandscapeRight"};
}  // namespace

int Sensors::OrientationAngle(const std::string& name) {
  for (int i = 0; i < 4; ++i) {
    if (name == kOrientationNames[i]) return i * 90;
  }
  return 0;
}

std::string Sensors::OrientationName(int angle) {
  const int turned = ((angle % 360) + 360) % 360;
  return turned % 90 == 0 ? kOrientationNames[turned / 90] : "Unknown";
}

Quaternion Sensors::ScreenAttitude(Quaternion attitude, int screen_angle) {
  if (screen_angle % 360 == 0) return attitude;
  return attitude * Quaternion::AngleAxis(static_cast<float>(-screen_angle), {0, 0, 1});
}

}  // namespace hv
