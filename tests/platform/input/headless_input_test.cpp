#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/quaternion.h"
#include "support/installed.h"
#include "support/scripted_pointer.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

class QueuedPointerTest : public WorldTest {
 protected:
  QueuedPointerTest() : pointer_(std::make_unique<ScriptedPointer>(engine())) {}
  // The pointer leaves the engine's frame services before the engine goes.
  void TearDown() override {
    pointer_.reset();
    WorldTest::TearDown();
  }
  ScriptedPointer& pointer() { return *pointer_; }
  std::unique_ptr<ScriptedPointer> pointer_;
};

TEST_F(QueuedPointerTest, GesturesApplyAtTheNextFrameStartAndLastOneFrame) {
  EXPECT_EQ(Pointer::Current(), &pointer());
  pointer().Press({100, 200});
  EXPECT_FALSE(pointer().pressed_this_frame()) << "queued until the frame starts";
  EXPECT_FALSE(pointer().held());

  Step();
  EXPECT_TRUE(pointer().pressed_this_frame());
  EXPECT_TRUE(pointer().held());
  EXPECT_FALSE(pointer().released_this_frame());
  EXPECT_EQ(pointer().position(), (Vector2{100, 200}));

  pointer().MoveTo({150, 250});
  Step();
  EXPECT_FALSE(pointer().pressed_this_frame());
  EXPECT_TRUE(pointer().held());
  EXPECT_EQ(pointer().position(), (Vector2{150, 250}));
  EXPECT_EQ(pointer().press_position(), (Vector2{100, 200}));

  pointer().Release();
  Step();
  EXPECT_TRUE(pointer().released_this_frame());
  EXPECT_FALSE(pointer().held());
  EXPECT_EQ(pointer().position(), (Vector2{150, 250})) << "a release keeps the position";
  Step();
  EXPECT_FALSE(pointer().released_this_frame());
}

// Gestures that all arrive between two frames, as a quick click or a fast swipe in the
// browser does: each press or release gets a frame of its own, the moves before it with it.
TEST_F(QueuedPointerTest, APressAndAReleaseNeverLandInTheSameFrame) {
  pointer().Press({10, 10});
  pointer().MoveTo({30, 40});
  pointer().MoveTo({50, 60});
  pointer().Release();
  Step();
  EXPECT_TRUE(pointer().pressed_this_frame());
  EXPECT_FALSE(pointer().released_this_frame());
  EXPECT_TRUE(pointer().held());
  EXPECT_EQ(pointer().position(), (Vector2{10, 10})) << "the moves wait for the next frame";
  Step();
  EXPECT_FALSE(pointer().pressed_this_frame());
  EXPECT_TRUE(pointer().released_this_frame());
  EXPECT_FALSE(pointer().held());
  EXPECT_EQ(pointer().press_position(), (Vector2{10, 10}));
  EXPECT_EQ(pointer().position(), (Vector2{50, 60})) << "released where the last move went";
  EXPECT_EQ(pointer().queued(), 0u);

  // Two whole taps at once take four frames, each press where it was made.
  pointer().Press({1, 2});
  pointer().Release();
  pointer().Press({3, 4});
  pointer().Release();
  std::vector<std::string> frames;
  for (int i = 0; i < 5; ++i) {
    Step();
    frames.push_back(std::string(pointer().pressed_this_frame() ? "press" : "") +
                     (pointer().released_this_frame() ? "release" : "") + "@" +
                     std::to_string(static_cast<int>(pointer().position().x)));
  }
  EXPECT_EQ(frames,
            (std::vector<std::string>{"press@1", "release@1", "press@3", "release@3", "@3"}));
}

TEST_F(QueuedPointerTest, AReleaseWithNothingPressedIsNoGestureAndTakesNoFrame) {
  pointer().Release();
  pointer().Press({5, 5});
  Step();
  EXPECT_TRUE(pointer().pressed_this_frame()) << "the stray release did not hold the press back";
  EXPECT_FALSE(pointer().released_this_frame());
}

TEST_F(QueuedPointerTest, AGonePointerIsNoLongerCurrentOrSampled) {
  pointer().Press({1, 1});
  ScriptedPointer* gone = &pointer();
  pointer_.reset();
  ASSERT_NE(Pointer::Current(), gone);
  EXPECT_FALSE(Pointer::Current()->held()) << "the null pointer stands in, never pressed";
  Step();  // the engine no longer calls it
}

TEST(HeadlessSensorsTest, AttitudeAndGravityReadOnlyWhileTheGyroscopeIsOn) {
  test::InstalledSensors sensors;
  EXPECT_EQ(Sensors::Current(), &sensors);
  EXPECT_TRUE(sensors.gyroscope_exists());
  EXPECT_FALSE(sensors.gyroscope_enabled());
  const Quaternion turned = Quaternion::Euler(10, 20, 30);
  sensors.SetAttitude(turned);
  sensors.SetGravity({0.5f, -0.5f, 0});
  EXPECT_EQ(sensors.attitude(), Quaternion::Identity());
  EXPECT_EQ(sensors.gravity(), Vector3::Zero());
  EXPECT_EQ(sensors.acceleration(), (Vector3{0, -1, 0})) << "the accelerometer needs no switch";

  sensors.SetGyroscopeEnabled(true);
  EXPECT_TRUE(sensors.gyroscope_enabled());
  EXPECT_EQ(sensors.attitude(), turned);
  EXPECT_EQ(sensors.gravity(), (Vector3{0.5f, -0.5f, 0}));

  // A device without a gyroscope cannot switch one on.
  sensors.SetGyroscopeExists(false);
  EXPECT_FALSE(sensors.gyroscope_enabled());
  EXPECT_EQ(sensors.attitude(), Quaternion::Identity());
}

TEST(HeadlessSensorsTest, VibrationsAreCountedAndAGoneServiceIsNoLongerCurrent) {
  auto sensors = std::make_unique<test::InstalledSensors>();
  sensors->Vibrate();
  sensors->Vibrate();
  EXPECT_EQ(sensors->vibration_count(), 2);
  EXPECT_EQ(sensors->screen_orientation(), "Portrait");
  sensors->SetAcceleration({0.1f, 0.2f, -0.9f});
  EXPECT_EQ(sensors->acceleration(), (Vector3{0.1f, 0.2f, -0.9f}));
  const Sensors* gone = sensors.get();
  sensors.reset();
  ASSERT_NE(Sensors::Current(), gone);
  EXPECT_FALSE(Sensors::Current()->gyroscope_exists()) << "the null sensors stand in";
}

}  // namespace
}  // namespace hv::test
