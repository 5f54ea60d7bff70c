#include "viewers/drag_look_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/backends/headless/headless_preference_store.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/backends/headless/headless_system_info.h"
#include "platform/core/mathf.h"
#include "platform/core/scene_object.h"
#include "platform/input/queued_pointer.h"
#include "platform/render/screen.h"
#include "platform/system/scoped_service.h"
#include "platform/toolkit/keyboard_focus.h"
#include "platform/toolkit/pointer_event_data.h"
#include "support/installed.h"
#include "support/world_test.h"
#include "ui/display_preferences.h"
#include "viewers/gyro_controller.h"
#include "viewers/hotspot_placement.h"

namespace hv {
namespace {

// Yaw and pitch, in degrees, of where the object looks.
struct Look {
  float yaw;
  float pitch;
};
Look LookOf(const SceneObject& camera) {
  const Vector3 f = camera.transform().forward();
  return {Mathf::Degrees(std::atan2(f.x, f.z)), Mathf::Degrees(std::asin(f.y))};
}

class DragLookControllerTest : public test::WorldTest {
 protected:
  // The view as the 360 scene has it: the drag controller on the screen, the camera with its
  // gyroscope controller below it. Shown at once.
  void Build() {
    Register("360", [&](Scene& s) {
      SceneObject* screen = s.CreateRoot("Screen");
      look_ = screen->AddComponent<DragLookController>();
      camera_ = screen->CreateChild("Camera");
      gyro_ = camera_->AddComponent<GyroController>();
      gyro_->debug = false;
      look_->_gyroController = gyro_;
      motion_ = screen->CreateChild("Motion");
      look_->_motionButton = motion_;
    });
    Load("360");
  }
  float PixelsFor(float degrees) const {
    return degrees * static_cast<float>(Screen::width()) /
           DragLookController::kDegreesPerScreenWidth;
  }
  // A drag from the press by `total` pixels in `steps` moves, as the input system sends it:
  // the drag begins where the pointer crossed the 10-pixel threshold, within the first move,
  // and that move's end is the first drag.
  void Drag(Vector2 total, int steps) {
    PointerEventData data;
    const Vector2 press{540, 960};
    data.SetPressPosition(press);
    const Vector2 step{total.x / static_cast<float>(steps), total.y / static_cast<float>(steps)};
    const float length = step.Magnitude();
    const float to_threshold = length > 10 ? 10 / length : 1;
    data.SetPosition(press + Vector2{step.x * to_threshold, step.y * to_threshold});
    data.SetDelta(step);
    look_->OnBeginDrag(data);
    for (int i = 1; i <= steps; ++i) {
      data.SetPosition(press +
                       Vector2{step.x * static_cast<float>(i), step.y * static_cast<float>(i)});
      look_->OnDrag(data);
    }
  }

  std::unique_ptr<test::InstalledSensors> sensors_ = std::make_unique<test::InstalledSensors>();
  DragLookController* look_ = nullptr;
  GyroController* gyro_ = nullptr;
  SceneObject* camera_ = nullptr;
  SceneObject* motion_ = nullptr;
};

TEST_F(DragLookControllerTest, WithoutAGyroscopeADragTurnsTheViewByTheWayThePointerWent) {
  sensors_->SetGyroscopeExists(false);
  struct Case {
    const char* name;
    Vector2 degrees;  // of drag, in pixels converted from degrees
    Look expected;    // from straight ahead
  };
  const Case cases[] = {
      {"left turns right", {-45, 0}, {45, 0}},
      {"right turns left", {120, 0}, {-120, 0}},
      {"down looks up", {0, -30}, {0, 30}},
      {"up looks down", {0, 50}, {0, -50}},
      {"both at once", {-90, -20}, {90, 20}},
      {"past the top stops short of it", {0, -200}, {0, DragLookController::kMaxPitch}},
      {"past the bottom too", {0, 200}, {0, -DragLookController::kMaxPitch}},
  };
  Build();
  for (const Case& c : cases) {
    camera_->transform().SetRotation(Quaternion::Identity());
    Drag({PixelsFor(c.degrees.x), PixelsFor(c.degrees.y)}, 7);
    const Look look = LookOf(*camera_);
    EXPECT_NEAR(look.yaw, c.expected.yaw, 0.05f) << c.name;
    EXPECT_NEAR(look.pitch, c.expected.pitch, 0.05f) << c.name;
    // A view turned by dragging stays level: the horizon does not tilt.
    EXPECT_NEAR((camera_->transform().rotation() * Vector3::Right()).y, 0, 1e-4f) << c.name;
  }
  // Drags add up, going on from where the last one left the view, across the back.
  camera_->transform().SetRotation(Quaternion::Identity());
  Drag({PixelsFor(-100), 0}, 4);
  Drag({PixelsFor(-100), 0}, 4);
  EXPECT_NEAR(LookOf(*camera_).yaw, -160, 0.05f);
  // Nothing pulls the view back between drags.
  const Quaternion left = camera_->transform().rotation();
  Step(30);
  EXPECT_EQ(camera_->transform().rotation(), left);
}

// The keyboard's arrows reach the view through the keyboard focus, as the window's and the
// browser's keys do.
TEST_F(DragLookControllerTest, TheArrowKeysTurnTheViewByAStepWhereNoGyroscopeDrivesIt) {
  using Key = KeyboardFocus::Key;
  QueuedPointer pointer;
  KeyboardFocus keys(pointer);
  // Nothing on the screen moves with the arrows before the view shows.
  EXPECT_FALSE(keys.Press(Key::kRight, scenes()));
  sensors_->SetGyroscopeExists(false);
  Build();
  const float step = DragLookController::kDegreesPerKey;
  struct Case {
    const char* name;
    std::vector<Key> keys;
    Look expected;
  };
  const Case cases[] = {
      {"right looks right", {Key::kRight}, {step, 0}},
      {"left looks left", {Key::kLeft, Key::kLeft}, {-2 * step, 0}},
      {"up looks up", {Key::kUp}, {0, step}},
      {"down then right", {Key::kDown, Key::kRight}, {step, -step}},
      {"held up stops short of the top",
       std::vector<Key>(10, Key::kUp),
       {0, DragLookController::kMaxPitch}},
  };
  for (const Case& c : cases) {
    camera_->transform().SetRotation(Quaternion::Identity());
    for (Key key : c.keys) EXPECT_TRUE(keys.Press(key, scenes())) << c.name;
    const Look look = LookOf(*camera_);
    EXPECT_NEAR(look.yaw, c.expected.yaw, 0.05f) << c.name;
    EXPECT_NEAR(look.pitch, c.expected.pitch, 0.05f) << c.name;
  }
  // While the phone's motion turns the view, the arrows leave it alone.
  sensors_->SetGyroscopeExists(true);
  look_->ToggleMotion();
  ASSERT_TRUE(look_->GyroscopeDrives());
  const Quaternion driven = camera_->transform().rotation();
  EXPECT_FALSE(keys.Press(Key::kLeft, scenes()));
  EXPECT_EQ(camera_->transform().rotation(), driven);
  EXPECT_EQ(pointer.queued(), 0u);
}

TEST_F(DragLookControllerTest,
       ShowingTheViewWithoutAGyroscopeLevelsItAtItsHeadingAndHidesTheSwitch) {
  sensors_->SetGyroscopeExists(false);
  Build();
  EXPECT_FALSE(motion_->active_self());
  camera_->transform().SetRotation(Quaternion::Euler(-40, 70, 0));
  camera_->SetActive(false);
  camera_->SetActive(true);
  EXPECT_NEAR(LookOf(*camera_).yaw, 70, 0.05f);
  EXPECT_NEAR(LookOf(*camera_).pitch, 0, 0.05f);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "no gyroscope, the view turns by dragging"));

  // A gyroscope that makes itself known later (a browser's first reading) brings the switch,
  // which hands the view to it.
  sensors_->SetGyroscopeExists(true);
  Step();
  EXPECT_TRUE(motion_->active_self());
  EXPECT_FALSE(look_->GyroscopeDrives());
  look_->ToggleMotion();
  EXPECT_TRUE(look_->GyroscopeDrives());
}

TEST_F(DragLookControllerTest, WhileTheGyroscopeDrivesADragDoesNothingUntilMotionIsSwitchedOff) {
  sensors_->SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));  // upright, facing north
  Build();
  ASSERT_TRUE(look_->GyroscopeDrives());
  EXPECT_TRUE(motion_->active_self());
  Step(5);
  const Quaternion driven = camera_->transform().rotation();
  Drag({PixelsFor(-60), PixelsFor(-20)}, 5);
  EXPECT_EQ(camera_->transform().rotation(), driven);
  Step(5);
  EXPECT_TRUE(Quaternion::SameRotation(camera_->transform().rotation(), gyro_->TargetRotation()));

  // The visitor switches the phone's motion off: drags turn the view and the gyroscope no
  // longer pulls it back.
  look_->ToggleMotion();
  EXPECT_FALSE(look_->GyroscopeDrives());
  Drag({PixelsFor(-60), 0}, 5);
  const Quaternion dragged = camera_->transform().rotation();
  EXPECT_GT(Quaternion::Angle(dragged, driven), 59);
  Step(10);
  EXPECT_EQ(camera_->transform().rotation(), dragged);

  // And back on: the view keeps its heading and follows the device again.
  const float heading = LookOf(*camera_).yaw;
  look_->ToggleMotion();
  EXPECT_TRUE(look_->GyroscopeDrives());
  EXPECT_NEAR(LookOf(*camera_).yaw, heading, 0.05f);
  // The device turned a quarter clockwise, seen from above.
  sensors_->SetAttitude(Quaternion::AngleAxis(-90, {0, 0, 1}) *
                        Quaternion::AngleAxis(90, {1, 0, 0}));
  Step(60);
  EXPECT_NEAR(LookOf(*camera_).yaw, heading + 90, 0.1f);
  Drag({PixelsFor(-60), 0}, 5);
  EXPECT_TRUE(
      Quaternion::SameRotation(camera_->transform().rotation(), gyro_->TargetRotation(), 0.1f));

  // A gyroscope switched off by other means counts as off too.
  sensors_->SetGyroscopeEnabled(false);
  EXPECT_FALSE(look_->GyroscopeDrives());
}

TEST_F(DragLookControllerTest, WithMotionReducedTheViewWaitsToBeAskedBeforeItFollowsThePhone) {
  HeadlessPreferenceStore preferences;
  HeadlessSystemInfo system;
  system.SetSystemReducesMotion(true);
  ScopedService<PreferenceStore> scoped_preferences(&preferences);
  ScopedService<SystemInfo> scoped_system(&system);
  DisplayPreferences::Apply();

  sensors_->SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));  // upright, facing north
  Build();
  Step();
  EXPECT_FALSE(look_->GyroscopeDrives());
  EXPECT_TRUE(motion_->active_self()) << "the button that asks for it";
  const float heading = LookOf(*camera_).yaw;
  EXPECT_NEAR(LookOf(*camera_).pitch, 0, 0.05f) << "level";
  // The phone turns a quarter: the view stays.
  sensors_->SetAttitude(Quaternion::AngleAxis(-90, {0, 0, 1}) *
                        Quaternion::AngleAxis(90, {1, 0, 0}));
  Step(60);
  EXPECT_NEAR(LookOf(*camera_).yaw, heading, 0.05f);
  // Dragging still turns it.
  Drag({PixelsFor(-30), 0}, 5);
  EXPECT_NEAR(LookOf(*camera_).yaw, heading + 30, 0.1f);

  // Asked: it follows the phone from where it looks now.
  const float dragged = LookOf(*camera_).yaw;
  look_->ToggleMotion();
  EXPECT_TRUE(look_->GyroscopeDrives());
  sensors_->SetAttitude(Quaternion::AngleAxis(90, {1, 0, 0}));
  Step(60);
  EXPECT_NEAR(LookOf(*camera_).yaw, dragged - 90, 0.1f);

  system.SetSystemReducesMotion(false);
  DisplayPreferences::Apply();
}

}  // namespace
}  // namespace hv
