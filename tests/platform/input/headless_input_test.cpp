/*
 * Checks the scripted pointer and motion sensors that stand in for real input devices. Pointer
 * gestures go into a queue, and the frame start that Step() brings about turns them into the state
 * the tests read, so each check follows a queue-then-step order. The sensors have no such queue: a
 * setter shows in the next read, subject to the gyroscope switch. Both kinds of object make
 * themselves the current service when constructed and give that place up when destroyed, which the
 * tests verify by comparing addresses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/headless/headless_pointer.h"
#include "platform/backends/headless/headless_sensors.h"
#include "platform/core/quaternion.h"
#include "support/world_test.h"

namespace hv::test {
namespace {

// Owns the pointer through a unique_ptr so that a test can destroy it early. TearDown() then
// resets an empty pointer, which does nothing.
class HeadlessPointerTest : public WorldTest {
 protected:
  HeadlessPointerTest() : pointer_(std::make_unique<HeadlessPointer>(engine())) {}
  // The pointer leaves the engine's frame services before the engine goes.
  void TearDown() override {
    pointer_.reset();
    WorldTest::TearDown();
  }
  HeadlessPointer& pointer() { return *pointer_; }
  std::unique_ptr<HeadlessPointer> pointer_;
};

TEST_F(HeadlessPointerTest, GesturesApplyAtTheNextFrameStartAndLastOneFrame) {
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
  // The press position stays where the gesture began while position() follows the move, so a drag
  // distance can be taken as the difference, here (50, 50).
  EXPECT_EQ(pointer().press_position(), (Vector2{100, 200}));

  pointer().Release();
  Step();
  EXPECT_TRUE(pointer().released_this_frame());
  EXPECT_FALSE(pointer().held());
  EXPECT_EQ(pointer().position(), (Vector2{150, 250})) << "a release keeps the position";
  Step();
  EXPECT_FALSE(pointer().released_this_frame());
}

// Three queued events collapse into one frame: both edge flags are set, yet held() reports the
// state after the last event, which is false.
TEST_F(HeadlessPointerTest, AWholeGestureInOneFrameReportsPressReleaseAndTheLastPosition) {
  pointer().Press({10, 10});
  pointer().MoveTo({30, 40});
  pointer().Release();
  Step();
  EXPECT_TRUE(pointer().pressed_this_frame());
  EXPECT_TRUE(pointer().released_this_frame());
  EXPECT_FALSE(pointer().held());
  EXPECT_EQ(pointer().press_position(), (Vector2{10, 10}));
  EXPECT_EQ(pointer().position(), (Vector2{30, 40}));

  // A release with nothing pressed is no gesture.
  pointer().Release();
  Step();
  EXPECT_FALSE(pointer().released_this_frame());
}

TEST_F(HeadlessPointerTest, AGonePointerIsNoLongerCurrentOrSampled) {
  pointer().Press({1, 1});
  HeadlessPointer* gone = &pointer();
  pointer_.reset();
  // The old address is only compared, not dereferenced.
  ASSERT_NE(Pointer::Current(), gone);
  EXPECT_FALSE(Pointer::Current()->held()) << "the null pointer stands in, never pressed";
  // A pointer still registered as a frame service would be called here after its destruction.
  Step();  // the engine no longer calls it
}

TEST(HeadlessSensorsTest, AttitudeAndGravityReadOnlyWhileTheGyroscopeIsOn) {
  HeadlessSensors sensors;
  EXPECT_EQ(Sensors::Current(), &sensors);
  EXPECT_TRUE(sensors.gyroscope_exists());
  EXPECT_FALSE(sensors.gyroscope_enabled());
  const Quaternion turned = Quaternion::Euler(10, 20, 30);
  sensors.SetAttitude(turned);
  sensors.SetGravity({0.5f, -0.5f, 0});
  // The values set above are stored but hidden: with the gyroscope off, attitude reads as identity
  // and gravity as zero. Switching it on below reveals them without setting them again.
  EXPECT_EQ(sensors.attitude(), Quaternion::Identity());
  EXPECT_EQ(sensors.gravity(), Vector3::Zero());
  EXPECT_EQ(sensors.acceleration(), (Vector3{0, -1, 0})) << "the accelerometer needs no switch";

  sensors.SetGyroscopeEnabled(true);
  EXPECT_TRUE(sensors.gyroscope_enabled());
  EXPECT_EQ(sensors.attitude(), turned);
  EXPECT_EQ(sensors.gravity(), (Vector3{0.5f, -0.5f, 0}));

  // A device without a gyroscope cannot switch one on.
  sensors.SetGyroscopeExists(false);
  // Removing the gyroscope also ends the enabled state that was set earlier, and the attitude
  // falls back to identity.
  EXPECT_FALSE(sensors.gyroscope_enabled());
  EXPECT_EQ(sensors.attitude(), Quaternion::Identity());
}

TEST(HeadlessSensorsTest, VibrationsAreCountedAndTheServiceUninstallsItself) {
  auto sensors = std::make_unique<HeadlessSensors>();
  sensors->Vibrate();
  sensors->Vibrate();
  EXPECT_EQ(sensors->vibration_count(), 2);
  EXPECT_EQ(sensors->screen_orientation(), "Portrait");
  sensors->SetAcceleration({0.1f, 0.2f, -0.9f});
  EXPECT_EQ(sensors->acceleration(), (Vector3{0.1f, 0.2f, -0.9f}));
  const Sensors* gone = sensors.get();
  sensors.reset();
  // This must hold before the next line can say anything about the null sensors, so a failure ends
  // the test here.
  ASSERT_NE(Sensors::Current(), gone);
  EXPECT_FALSE(Sensors::Current()->gyroscope_exists()) << "the null sensors stand in";
}

}  // namespace
}  // namespace hv::test
