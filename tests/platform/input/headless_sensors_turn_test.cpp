#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/backends/headless/headless_sensors.h"
#include "platform/system/capturing_log_sink.h"
#include "platform/system/scoped_log_sink.h"
#include "support/installed.h"

namespace hv {
namespace {

struct TurnCase {
  const char* name;
  float yaw, pitch, roll;
  Vector3 gravity;  // in the device's frame
  Vector3 back;     // where the back of the device faces, in the sensor's frame
};

TEST(HeadlessSensorsTurnTest, AttitudeAndGravityTurnTogether) {
  const float h = std::sqrt(0.5f);
  const TurnCase cases[] = {
      {"upright", 0, 0, 0, {0, -1, 0}, {0, 1, 0}},
      {"turned right", 90, 0, 0, {0, -1, 0}, {1, 0, 0}},
      {"rolled clockwise", 0, 0, 30, {0.5f, -std::sqrt(0.75f), 0}, {0, 1, 0}},
      {"rolled anticlockwise", 0, 0, -90, {-1, 0, 0}, {0, 1, 0}},
      {"back raised", 0, 45, 0, {0, -h, h}, {0, h, h}},
      {"lying on its back", 0, -90, 0, {0, 0, -1}, {0, 0, -1}},
  };
  test::InstalledSensors sensors;
  sensors.SetGyroscopeEnabled(true);
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    sensors.Turn(c.yaw, c.pitch, c.roll);
    const Vector3 g = sensors.gravity();
    EXPECT_NEAR((g - c.gravity).Magnitude(), 0, 1e-5f) << g.ToString();
    const Vector3 back = sensors.attitude() * Vector3{0, 0, -1};
    EXPECT_NEAR((back - c.back).Magnitude(), 0, 1e-5f) << back.ToString();
  }
}

TEST(HeadlessSensorsTurnTest, TheAttitudeIsTheGyroscopesUprightDeviceTurned) {
  // The 360 view reads attitudes of this form: upright facing north, turned clockwise from
  // above by the heading, its back raised by the tilt, rolled clockwise.
  auto upright = [](float heading, float tilt, float roll) {
    return Quaternion::AngleAxis(-heading, {0, 0, 1}) * Quaternion::AngleAxis(90, {1, 0, 0}) *
           Quaternion::AngleAxis(tilt, {1, 0, 0}) * Quaternion::AngleAxis(-roll, {0, 0, 1});
  };
  test::InstalledSensors sensors;
  sensors.SetGyroscopeEnabled(true);
  for (auto [yaw, pitch, roll] :
       {std::tuple{0.0f, 0.0f, 0.0f}, {137.0f, 20.0f, -15.0f}, {-60.0f, -45.0f, 30.0f}}) {
    sensors.Turn(yaw, pitch, roll);
    EXPECT_TRUE(Quaternion::SameRotation(sensors.attitude(), upright(yaw, pitch, roll), 1e-3f))
        << yaw << " " << pitch << " " << roll;
  }
}

TEST(HeadlessSensorsTurnTest, VibrationsAreCountedAndLogged) {
  CapturingLogSink log;
  ScopedLogSink scoped(&log);
  test::InstalledSensors sensors;
  sensors.Vibrate();
  sensors.Vibrate();
  EXPECT_EQ(sensors.vibration_count(), 2);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"[info] DEVICE: vibrate", "[info] DEVICE: vibrate"}));
}

}  // namespace
}  // namespace hv
