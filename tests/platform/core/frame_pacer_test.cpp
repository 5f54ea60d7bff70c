#include "platform/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

// Counts real seconds down, as the games' timers do, and fades over scaled seconds.
class Countdown : public Component {
  HV_KIND(Countdown)

 public:
  int ticks = 0;
  bool faded = false;

 protected:
  void OnFirstFrame() override {
    StartTask(Count());
    StartTask(Fade());
  }

 private:
  Task Count() {
    while (true) {
      co_await WaitRealSeconds{1};
      ++ticks;
    }
  }
  Task Fade() {
    co_await WaitSeconds{15};
    faded = true;
  }
};

// Display frames at `hz` for `seconds`, with a frame `jitter` seconds late every other one.
int FramesRun(double hz, int frame_rate, double seconds, double jitter = 0) {
  FramePacer pacer;
  int frames = 0;
  double elapsed = 0;
  const int display_frames = static_cast<int>(std::lround(hz * seconds));
  for (int i = 0; i < display_frames; ++i) {
    const double now = i / hz + (i % 2 ? jitter : 0);
    if (pacer.Tick(now, frame_rate, elapsed)) ++frames;
  }
  return frames;
}

TEST(FramePacerTest, RunsTheFrameRateOnAnyDisplay) {
  struct Case {
    double hz;
    int frame_rate;
    double jitter;
    int frames_in_ten_seconds;
  };
  const Case cases[] = {
      {60, 30, 0, 300},     {60, 60, 0, 600},  {120, 30, 0, 300},
      {120, 60, 0, 600},    {144, 60, 0, 600}, {60, 30, 0.002, 300},
      {60, 60, 0.002, 600}, {25, 30, 0, 250},  // a slow phone runs every frame it gets
      {60, 0, 0, 600},                         // no rate: every display frame
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FramesRun(c.hz, c.frame_rate, 10, c.jitter), c.frames_in_ten_seconds, 1)
        << c.hz << " Hz at " << c.frame_rate << " fps, jitter " << c.jitter;
  }
}

TEST(FramePacerTest, ElapsedIsTheRealTimeBetweenFramesCappedAfterAStall) {
  FramePacer pacer;
  double elapsed = 0;
  ASSERT_TRUE(pacer.Tick(10, 30, elapsed));
  EXPECT_DOUBLE_EQ(elapsed, 1.0 / 30);
  EXPECT_FALSE(pacer.Tick(10 + 1.0 / 60, 30, elapsed));
  ASSERT_TRUE(pacer.Tick(10 + 2.0 / 60, 30, elapsed));
  EXPECT_NEAR(elapsed, 2.0 / 60, 1e-9) << "a skipped display frame's time belongs to the next";
  ASSERT_TRUE(pacer.Tick(40, 30, elapsed));
  EXPECT_DOUBLE_EQ(elapsed, FramePacer::kMaxFrameSeconds);
  ASSERT_TRUE(pacer.Tick(40 + 1.0 / 30, 30, elapsed)) << "after a stall the next frame is due";
  EXPECT_NEAR(elapsed, 1.0 / 30, 1e-9);

  pacer.Restart();
  ASSERT_TRUE(pacer.Tick(40 + 1.0 / 29, 60, elapsed)) << "a restarted pacer runs at once";
  EXPECT_DOUBLE_EQ(elapsed, 1.0 / 60);
}

class RealTimeFramesTest : public test::WorldTest {};

// A phone that manages 25 frames a second, or a 120 Hz screen: the countdown and the fade keep
// to the wall clock, and the frame rate the app asks for is the one it draws.
TEST_F(RealTimeFramesTest, CountdownsAndFadesFollowRealTimeAtAnyFrameRate) {
  struct Case {
    double hz;
    int target;
    int frames_in_twenty_seconds;
  };
  for (const Case c : {Case{25, -1, 500}, Case{120, 60, 1200}, Case{120, -1, 600}}) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, target " << c.target);
    Countdown* countdown = nullptr;
    const std::string scene = "S" + std::to_string(c.target) + "_" + std::to_string(c.hz);
    Register(scene,
             [&](Scene& s) { countdown = s.CreateRoot("Timer")->AddComponent<Countdown>(); });
    Load(scene);
    engine().clock().SetTargetFrameRate(c.target);
    const double start = engine().clock().real_time_precise();
    FramePacer pacer;
    int frames = 0;
    double elapsed = 0;
    for (int i = 0; i <= static_cast<int>(c.hz * 20); ++i) {
      if (!pacer.Tick(i / c.hz, engine().clock().frame_rate(), elapsed)) continue;
      engine().StepAfter(elapsed);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames_in_twenty_seconds, 2);
    EXPECT_NEAR(engine().clock().real_time_precise() - start, 20, 0.05);
    // Each second is waited from the frame that ended the last one.
    EXPECT_GE(countdown->ticks, 19);
    EXPECT_LE(countdown->ticks, 20);
    EXPECT_TRUE(countdown->faded);
    scenes().UnloadAllNow();
  }
}

TEST(ClockTest, ThePlatformChoosesTheBatterySavingRateUntilTheAppAsks) {
  Clock clock;
  EXPECT_EQ(clock.frame_rate(), 30);
  clock.SetTargetFrameRate(60);
  EXPECT_EQ(clock.frame_rate(), 60);
  clock.SetTargetFrameRate(-1);
  EXPECT_EQ(clock.frame_rate(), Clock::kPlatformFrameRate);
}

}  // namespace
}  // namespace hv
