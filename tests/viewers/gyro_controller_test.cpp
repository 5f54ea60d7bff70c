#include "viewers/gyro_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_overlay.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/scene_object.h"
#include "support/installed.h"
#include "support/world_test.h"

namespace hv {
namespace {

constexpr float kTol = 1e-4f;

::testing::AssertionResult SameDirection(Vector3 actual, Vector3 expected) {
  if ((actual - expected).Magnitude() < kTol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

// Device attitudes in the sensor's frame (x east, y north, z up).
// Held upright, screen towards the visitor, back towards `heading` degrees clockwise from
// north seen from above, then tilted about its own x axis so the back rises by `tilt` degrees.
// A positive `roll` turns it clockwise as the visitor sees its screen.
Quaternion Upright(float heading, float tilt = 0, float roll = 0) {
  return Quaternion::AngleAxis(-heading, {0, 0, 1}) * Quaternion::AngleAxis(90, {1, 0, 0}) *
         Quaternion::AngleAxis(tilt, {1, 0, 0}) * Quaternion::AngleAxis(-roll, {0, 0, 1});
}
// Lying on its back, screen up, top of the screen towards `heading`.
Quaternion Flat(float heading = 0) { return Quaternion::AngleAxis(-heading, {0, 0, 1}); }

class GyroControllerTest : public test::WorldTest {
 protected:
  GyroControllerTest() : overlay_(std::make_unique<HeadlessOverlay>(engine())) {}
  void TearDown() override {
    overlay_.reset();
    WorldTest::TearDown();
  }

  // The view camera, hidden until Show() so that each test sets the device first.
  GyroController* MakeCamera(Quaternion rotation) {
    Register("360", [&](Scene& s) {
      camera_ = s.CreateRoot("View camera", false);
      camera_->transform().SetRotation(rotation);
      gyro_ = camera_->AddComponent<GyroController>();
    });
    Load("360");
    return gyro_;
  }
  void Show() { camera_->SetActive(true); }
  Quaternion camera_rotation() const { return camera_->transform().rotation(); }
  Vector3 camera_forward() const { return camera_->transform().forward(); }
  const HeadlessOverlay::Item* OverlayItem(const std::string& prefix) const {
    for (const auto& item : overlay_->items()) {
      if (item.text.starts_with(prefix)) return &item;
    }
    return nullptr;
  }

  std::unique_ptr<test::InstalledSensors> sensors_ = std::make_unique<test::InstalledSensors>();
  std::unique_ptr<HeadlessOverlay> overlay_;
  SceneObject* camera_ = nullptr;
  GyroController* gyro_ = nullptr;
};

struct OrientationCase {
  const char* name;
  Quaternion camera;    // before activation
  Quaternion attached;  // device at activation
  Quaternion device;    // device afterwards
  Vector3 forward;      // of the target
  Vector3 up;           // of the target
};

TEST_F(GyroControllerTest, TargetFollowsTheDeviceFromTheCameraHeading) {
  const float c30 = std::cos(Mathf::Radians(30)), s30 = std::sin(Mathf::Radians(30));
  const Quaternion along_x = Quaternion::Euler(0, 90, 0);
  const Quaternion along_x_pitched_down = Quaternion::Euler(25, 90, 0);
  const Quaternion along_x_pitched_up = Quaternion::Euler(-40, 90, 0);
  const OrientationCase cases[] = {
      // Attaching keeps the camera's horizontal heading, whatever the compass says.
      {"level, device north", along_x, Upright(0), Upright(0), Vector3::Right(), Vector3::Up()},
      {"level, device east", along_x, Upright(90), Upright(90), Vector3::Right(), Vector3::Up()},
      {"pitched down, device at 137", along_x_pitched_down, Upright(137), Upright(137),
       Vector3::Right(), Vector3::Up()},
      {"pitched up, device at 250", along_x_pitched_up, Upright(250), Upright(250),
       Vector3::Right(), Vector3::Up()},
      // A quarter turn clockwise seen from above turns the view from +X to -Z.
      {"turned clockwise", along_x, Upright(0), Upright(90), Vector3::Back(), Vector3::Up()},
      {"turned clockwise from 200", along_x, Upright(200), Upright(290), Vector3::Back(),
       Vector3::Up()},
      {"turned anticlockwise", along_x, Upright(30), Upright(-60), Vector3::Forward(),
       Vector3::Up()},
      // Raising the back by 30 degrees raises the view by 30 degrees.
      {"back tilted up", along_x, Upright(0), Upright(0, 30), {c30, s30, 0}, {-s30, c30, 0}},
      {"back tilted up, device west",
       along_x,
       Upright(270),
       Upright(270, 30),
       {c30, s30, 0},
       {-s30, c30, 0}},
      {"back tilted down", along_x, Upright(45), Upright(45, -30), {c30, -s30, 0}, {s30, c30, 0}},
      // Turning the device clockwise in the visitor's hands rolls the view with it: its top
      // leans to the camera's right, which is -Z here.
      {"rolled clockwise",
       along_x,
       Upright(0),
       Upright(0, 0, 30),
       Vector3::Right(),
       {0, c30, -s30}},
      {"rolled anticlockwise, device at 160",
       along_x,
       Upright(160),
       Upright(160, 0, -30),
       Vector3::Right(),
       {0, c30, s30}},
      // A device lying flat calibrates to nothing: the view looks down its back.
      {"flat device", along_x, Flat(0), Flat(0), Vector3::Down(), Vector3::Right()},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCamera(c.camera);
    sensors_->SetAttitude(c.attached);
    Show();
    sensors_->SetAttitude(c.device);
    Quaternion target = gyro_->TargetRotation();
    EXPECT_TRUE(SameDirection(target * Vector3::Forward(), c.forward));
    EXPECT_TRUE(SameDirection(target * Vector3::Up(), c.up));
    // The filter settles on the target while the device is held still.
    Step(120);
    EXPECT_TRUE(Quaternion::SameRotation(camera_rotation(), target, 1e-2f))
        << camera_rotation().ToString() << " vs " << target.ToString();
    camera_->Destroy();
  }
}

// A phone held sideways turns its screen's picture against the device: the view must stay
// level with the picture, not with the device's own axes.
TEST_F(GyroControllerTest, TheViewTurnsWithTheScreenHeldSideways) {
  const float c30 = std::cos(Mathf::Radians(30)), s30 = std::sin(Mathf::Radians(30));
  struct Case {
    const char* name;
    float roll;  // of the device, clockwise as the visitor sees it
    int screen_angle;
    float tilt_later;
    Vector3 forward;
    Vector3 up;
  };
  const Case cases[] = {
      {"portrait", 0, 0, 0, Vector3::Right(), Vector3::Up()},
      {"landscape, turned anticlockwise", -90, 90, 0, Vector3::Right(), Vector3::Up()},
      {"landscape, turned clockwise", 90, 270, 0, Vector3::Right(), Vector3::Up()},
      {"upside down", 180, 180, 0, Vector3::Right(), Vector3::Up()},
      // Raising the back of a sideways phone raises the view, as in portrait.
      {"landscape, back raised", -90, 90, 30, {c30, s30, 0}, {-s30, c30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCamera(Quaternion::Euler(0, 90, 0));
    sensors_->SetAttitude(Upright(40, 0, c.roll));
    sensors_->Orient(c.screen_angle);
    Show();
    sensors_->SetAttitude(Upright(40, c.tilt_later, c.roll));
    const Quaternion target = gyro_->TargetRotation();
    EXPECT_TRUE(SameDirection(target * Vector3::Forward(), c.forward));
    EXPECT_TRUE(SameDirection(target * Vector3::Up(), c.up));
    camera_->Destroy();
  }
  sensors_->Orient(0);
}

TEST_F(GyroControllerTest, FilterClosesAFifthOfTheGapEachFrame) {
  MakeCamera(Quaternion::Euler(0, 90, 0));
  sensors_->SetAttitude(Upright(0));
  Show();
  sensors_->SetAttitude(Upright(90));  // the target is now a quarter turn away
  const Quaternion target = gyro_->TargetRotation();
  ASSERT_NEAR(Quaternion::Angle(camera_rotation(), target), 90, 1e-3f);
  int frames = 0;
  for (int n : {1, 2, 5, 10, 20}) {
    Step(n - frames);
    frames = n;
    EXPECT_NEAR(Quaternion::Angle(camera_rotation(), target), 90 * std::pow(0.8f, n), 0.02f)
        << "after " << n << " frames";
  }
  // A long frame does not filter any harder: the step is per frame, not per second.
  const float before = Quaternion::Angle(camera_rotation(), target);
  StepWithDelta(0.5);
  EXPECT_NEAR(Quaternion::Angle(camera_rotation(), target), before * 0.8f, 0.01f);
}

struct CalibrationCase {
  const char* name;
  Quaternion camera;
  Quaternion device;
  bool identity_calibration;
  bool identity_camera_base;
};

TEST_F(GyroControllerTest, VerticalDirectionsGiveIdentityCalibrationAndCameraBase) {
  const CalibrationCase cases[] = {
      {"flat, screen up", Quaternion::Euler(0, 90, 0), Flat(35), true, false},
      {"flat, screen down", Quaternion::Euler(0, 90, 0),
       Quaternion::AngleAxis(180, {0, 1, 0}) * Flat(10), true, false},
      {"camera straight up", Quaternion::Euler(-90, 0, 0), Upright(60), false, true},
      {"camera straight down", Quaternion::Euler(90, 30, 0), Upright(60), false, true},
      {"both", Quaternion::Euler(90, 0, 0), Flat(), true, true},
  };
  for (const CalibrationCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCamera(c.camera);
    sensors_->SetAttitude(c.device);
    Show();
    EXPECT_EQ(gyro_->Calibration() == Quaternion::Identity(), c.identity_calibration)
        << gyro_->Calibration().ToString();
    EXPECT_EQ(gyro_->CameraBase() == Quaternion::Identity(), c.identity_camera_base)
        << gyro_->CameraBase().ToString();
    // The rotation is still a usable one.
    EXPECT_NEAR(Quaternion::Dot(camera_rotation(), camera_rotation()), 1, 1e-4f);
    camera_->Destroy();
  }
}

TEST_F(GyroControllerTest, SwitchedOffControllerHoldsTheCameraAndResetLeavesIdentity) {
  GyroController* gyro = MakeCamera(Quaternion::Euler(0, 90, 0));
  sensors_->SetAttitude(Upright(0));
  Show();
  Step();
  ASSERT_TRUE(overlay_->PressButton("On/off gyro controller: True"));
  Step();
  ASSERT_FALSE(gyro->gyroEnabled);
  const Quaternion held = camera_rotation();
  sensors_->SetAttitude(Upright(120, 20));
  Step(10);
  EXPECT_EQ(camera_rotation(), held);
  gyro->ResetCameraPosition();
  Step(10);
  EXPECT_EQ(camera_rotation(), Quaternion::Identity());

  // Switched on again, it recalibrates at once: the camera's present heading (+Z) is kept
  // and the device's tilt shows.
  ASSERT_TRUE(overlay_->PressButton("On/off gyro controller: False"));
  Step();
  EXPECT_TRUE(gyro->gyroEnabled);
  const float c20 = std::cos(Mathf::Radians(20)), s20 = std::sin(Mathf::Radians(20));
  EXPECT_TRUE(SameDirection(camera_forward(), {0, s20, c20}));

  // With the controller on, a reset is undone by the filter in the following frames.
  sensors_->SetAttitude(Upright(210, 20));
  Step(60);
  const Quaternion target = gyro->TargetRotation();
  gyro->ResetCameraPosition();
  const float gap = Quaternion::Angle(camera_rotation(), target);
  ASSERT_GT(gap, 10);
  Step();
  EXPECT_NEAR(Quaternion::Angle(camera_rotation(), target), gap * 0.8f, 0.02f);
}

TEST_F(GyroControllerTest, ActivationSwitchesTheGyroscopeOnAndDeactivationLeavesItOn) {
  MakeCamera(Quaternion::Identity());
  ASSERT_FALSE(sensors_->gyroscope_enabled());
  Show();
  EXPECT_TRUE(sensors_->gyroscope_enabled());
  camera_->SetActive(false);
  EXPECT_TRUE(sensors_->gyroscope_enabled());
}

TEST_F(GyroControllerTest, ActivationRecalibratesEachTime) {
  MakeCamera(Quaternion::Euler(0, 90, 0));
  sensors_->SetAttitude(Upright(0));
  Show();
  sensors_->SetAttitude(Upright(90));
  Step(100);
  ASSERT_TRUE(SameDirection(camera_forward(), Vector3::Back()));
  camera_->SetActive(false);
  sensors_->SetAttitude(Upright(300));
  Step(5);
  camera_->SetActive(true);
  // The heading the camera had (-Z) is kept and the device's new heading is its reference.
  EXPECT_TRUE(SameDirection(camera_forward(), Vector3::Back()));
  sensors_->SetAttitude(Upright(30));
  EXPECT_TRUE(SameDirection(gyro_->TargetRotation() * Vector3::Forward(), Vector3::Left()));
}

TEST_F(GyroControllerTest, OverlayShowsTheStateTopToBottom) {
  MakeCamera(Quaternion::Identity());
  sensors_->SetScreenOrientation("LandscapeLeft");
  sensors_->SetAttitude(Quaternion::Identity());
  Show();
  Step();
  const std::vector<std::string> expected = {
      "Orientation: LandscapeLeft",
      "Calibration: (0, 0, 0, 1)",
      "Camera base: (0, 0, 0, 1)",
      "input.gyro.attitude: (0, 0, 0, 1)",
      "transform.rotation: " + camera_rotation().ToString(),
      "On/off gyro: True",
      "On/off gyro controller: True",
      "Update gyro calibration (Horizontal only)",
      "Update camera base rotation (Horizontal only)",
      "Reset base orientation",
      "Reset camera rotation",
  };
  const auto& items = overlay_->items();
  ASSERT_EQ(items.size(), expected.size());
  float bottom = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(items[i].text, expected[i]);
    EXPECT_EQ(items[i].kind,
              i < 5 ? HeadlessOverlay::Kind::kLabel : HeadlessOverlay::Kind::kButton);
    EXPECT_GE(items[i].rect.y, bottom);
    bottom = items[i].rect.y + items[i].rect.height;
  }
  EXPECT_EQ(items[5].rect.height, 100);
  EXPECT_EQ(items[6].rect.height, 100);
  for (std::size_t i = 7; i < items.size(); ++i) EXPECT_EQ(items[i].rect.height, 80);

  gyro_->debug = false;
  Step();
  EXPECT_TRUE(overlay_->items().empty());
}

TEST_F(GyroControllerTest, OverlayButtonsActOnTheirOwnPartOfTheState) {
  MakeCamera(Quaternion::Euler(0, 90, 0));
  sensors_->SetAttitude(Upright(0));
  Show();
  Step();

  // Recalibrating alone leaves the reference rotation as it was.
  const Quaternion reference = gyro_->ReferanceRotation();
  sensors_->SetAttitude(Upright(90));
  ASSERT_TRUE(overlay_->PressButton("Update gyro calibration (Horizontal only)"));
  Step();
  EXPECT_TRUE(
      Quaternion::SameRotation(gyro_->Calibration(), Quaternion::AngleAxis(-90, {0, 0, 1}), 1e-3f))
      << gyro_->Calibration().ToString();
  EXPECT_EQ(gyro_->ReferanceRotation(), reference);

  // With the controller held, the camera base takes the camera's present heading.
  ASSERT_TRUE(overlay_->PressButton("On/off gyro controller: True"));
  Step();
  ASSERT_TRUE(overlay_->PressButton("Reset camera rotation"));
  Step();
  EXPECT_EQ(camera_rotation(), Quaternion::Identity());
  camera_->transform().SetRotation(Quaternion::Euler(30, -90, 0));
  ASSERT_TRUE(overlay_->PressButton("Update camera base rotation (Horizontal only)"));
  Step();
  EXPECT_TRUE(SameDirection(gyro_->CameraBase() * Vector3::Forward(), Vector3::Left()))
      << gyro_->CameraBase().ToString();

  ASSERT_TRUE(overlay_->PressButton("Reset base orientation"));
  Step();
  EXPECT_EQ(gyro_->BaseOrientation(), GyroController::baseIdentity);

  // The gyroscope switch turns the sensor itself off: its attitude then reads identity.
  ASSERT_TRUE(overlay_->PressButton("On/off gyro: True"));
  Step();
  EXPECT_FALSE(sensors_->gyroscope_enabled());
  Step();
  ASSERT_NE(OverlayItem("input.gyro.attitude: "), nullptr);
  EXPECT_EQ(OverlayItem("input.gyro.attitude: ")->text, "input.gyro.attitude: (0, 0, 0, 1)");
  EXPECT_NE(OverlayItem("On/off gyro: False"), nullptr);
}

TEST_F(GyroControllerTest, WithoutSensorsTheViewHoldsStillAndSaysSo) {
  sensors_.reset();
  MakeCamera(Quaternion::Euler(0, 90, 0));
  Show();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no gyroscope"));
  const Quaternion shown = camera_rotation();
  Step(10);
  EXPECT_TRUE(Quaternion::SameRotation(camera_rotation(), shown));
  EXPECT_NE(OverlayItem("Orientation: Unknown"), nullptr);
}

}  // namespace
}  // namespace hv
