/*
 * Runs a TimerUI countdown frame by frame and checks its digits, state and end event. The digit
 * sprites are named after their value and animation frame, so that Shown gives the whole display
 * as a string to compare. Make builds and loads a timer for a given time, and StepToNextSecond
 * moves to the next change. Sixty frames make a second here, which the tests use to turn frame
 * counts into time.
 */
#include "games/timer/timer_ui.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/toolkit/image.h"
#include "support/world_test.h"

namespace hv {
namespace {

// An identity for subscribing to the timer's end event.
struct Probe : Object {
  HV_KIND(Probe)
};

// A timer with four digits whose pictures are named "<value>.<frame>", three frames a value.
class TimerUITest : public test::WorldTest {
 protected:
  TimerUITest() {
    for (int v = 0; v < 10; ++v) {
      for (int f = 0; f < 3; ++f) {
        sprites_.emplace_back(std::to_string(v) + "." + std::to_string(f), nullptr, 8, 8);
      }
    }
  }

  // Builds the scene for `time` seconds and points `timer_` and `images_` at it. It may be called
  // again in the same test once the previous "Timer" scene has been unloaded.
  void Make(int time) {
    Register("Timer", [this, time](Scene& s) {
      SceneObject* root = s.CreateRoot("Timer");
      timer_ = root->AddComponent<TimerUI>();
      timer_->_time = time;
      // Pointers to the four fields, from left to right on the display, so that one loop can wire
      // them and `images_[d]` matches the digit at that place.
      Ref<SpriteChangerAnimated>* digits[] = {&timer_->_minute1, &timer_->_minute2,
                                              &timer_->_second1, &timer_->_second2};
      for (int d = 0; d < 4; ++d) {
        SceneObject* digit = root->CreateChild("Digit " + std::to_string(d));
        images_[d] = digit->AddComponent<Image>();
        auto* changer = digit->AddComponent<SpriteChangerAnimated>();
        for (int v = 0; v < 10; ++v) {
          SpriteChangerAnimated::SpriteCollection sequence;
          // Sprites lie three to a value, so frame f of value v is at v * 3 + f: "4.2" is number
          // 14.
          for (int f = 0; f < 3; ++f) sequence._values.push_back(&sprites_[v * 3 + f]);
          changer->_sprites.push_back(sequence);
        }
        *digits[d] = changer;
      }
    });
    Load("Timer");
    timer_->OnTimerEnd.Subscribe(&probe_, 1, [this] { ++ends_; });
  }

  // The pictures shown, "m m:s s" as "<value>.<frame>" each.
  std::string Shown() const {
    std::string out;
    for (int d = 0; d < 4; ++d) {
      if (d) out += d == 2 ? " : " : " ";
      const Sprite* sprite = images_[d]->sprite();
      // A dash stands for an image that has no sprite yet.
      out += sprite ? sprite->name() : "-";
    }
    return out;
  }
  // Frames until the remaining time changes; the count of frames run.
  int StepToNextSecond() {
    const int before = timer_->_remainingTime;
    // Gives up after 120 frames, two seconds, and returns -1, so a stopped count fails a
    // comparison instead of looping without end.
    for (int frames = 1; frames <= 120; ++frames) {
      Step();
      if (timer_->_remainingTime != before) return frames;
    }
    return -1;
  }

  // Sprites are handed out by address, and a deque does not move its elements when it grows at the
  // end.
  std::deque<Sprite> sprites_;
  TimerUI* timer_ = nullptr;
  Image* images_[4] = {};
  Probe probe_;
  int ends_ = 0;
};

TEST_F(TimerUITest, DigitsAnimateOnlyInTheSecondTheyChange) {
  Make(95);
  Step();  // the first frame shows 01:35 at rest
  // 95 seconds are 1 minute and 35 seconds. Frame 2 is the last of the three, the one a digit
  // rests on.
  EXPECT_EQ(Shown(), "0.2 1.2 : 3.2 5.2");
  EXPECT_EQ(timer_->_currentState, TimerUI::State::Stopped);

  timer_->StartTimer();
  EXPECT_EQ(timer_->_currentState, TimerUI::State::Started);
  EXPECT_EQ(StepToNextSecond(), 60);
  // Only the units of seconds change, and they start their sequence.
  EXPECT_EQ(Shown(), "0.2 1.2 : 3.2 4.0");
  Step(12);
  EXPECT_EQ(Shown(), "0.2 1.2 : 3.2 4.2");

  while (timer_->_remainingTime > 60) StepToNextSecond();
  Step(30);
  EXPECT_EQ(Shown(), "0.2 1.2 : 0.2 0.2");
  StepToNextSecond();  // 01:00 to 00:59
  // From 01:00 to 00:59 three digits change and start at frame 0: the minute's units, and the tens
  // and units of seconds. The tens of minutes stay 0 and keep their resting frame.
  EXPECT_EQ(Shown(), "0.2 0.0 : 5.0 9.0");
  EXPECT_EQ(ends_, 0);
}

struct EndCase {
  const char* name;
  int time;
  int seconds_to_end;  // real seconds from the start to the end event
};

TEST_F(TimerUITest, TheEndIsRaisedOnceInTheStepThatReachesZero) {
  // For 0 and -5 the loop below does not run, so the end must already have been raised inside
  // StartTimer.
  const EndCase cases[] = {
      {"one second", 1, 1}, {"none", 0, 0}, {"negative", -5, 0}, {"three", 3, 3}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.time);
    // The counter belongs to the fixture and is shared by the cases.
    ends_ = 0;
    Step();
    timer_->StartTimer();
    for (int s = 0; s < c.seconds_to_end; ++s) {
      EXPECT_EQ(ends_, 0);
      StepToNextSecond();
    }
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(timer_->_currentState, TimerUI::State::Over);
    if (c.time > 0) {
      // The last change was 1 to 0 in the units of seconds, so that digit is at its first frame in
      // the very step that raises the end.
      EXPECT_EQ(Shown(), "0.2 0.2 : 0.2 0.0");
    }
    // Three more seconds, to see that the end is not raised again.
    Step(180);
    EXPECT_EQ(ends_, 1);
    // Makes room for the next case's scene of the same name; the unload is asynchronous and is
    // given a frame to complete.
    scenes().UnloadSceneAsync("Timer");
    Step();
  }
}

TEST_F(TimerUITest, ARestartMidCountNeverRaisesTheOldEnd) {
  Make(3);
  Step();
  timer_->StartTimer();
  StepToNextSecond();
  StepToNextSecond();
  EXPECT_EQ(Shown(), "0.2 0.2 : 0.2 1.0");
  timer_->RestartTimer();
  // The restart puts the digits back at once and at rest, with no frame run and no animation.
  EXPECT_EQ(Shown(), "0.2 0.2 : 0.2 3.2");
  EXPECT_EQ(timer_->_remainingTime, 3);
  // The old count would have ended one second from now.
  StepToNextSecond();
  StepToNextSecond();
  EXPECT_EQ(ends_, 0);
  StepToNextSecond();
  EXPECT_EQ(ends_, 1);
}

TEST_F(TimerUITest, ThePausedGameTimeDoesNotSlowTheCountAndHidingEndsIt) {
  Make(2);
  Step();
  // With game time stopped the count still takes 60 frames a second, so it must run on unscaled
  // time.
  engine().clock().SetTimeScale(0);
  timer_->StartTimer();
  EXPECT_EQ(StepToNextSecond(), 60);
  EXPECT_EQ(StepToNextSecond(), 60);
  EXPECT_EQ(ends_, 1);
  engine().clock().SetTimeScale(1);

  timer_->RestartTimer();
  timer_->scene_object().SetActive(false);
  // Five seconds are well past the two-second count, yet the remaining time is still 2:
  // deactivation stopped it before its first second.
  Step(300);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(timer_->_remainingTime, 2);
}

TEST(TimerDigitsTest, SplitsMinutesAndSecondsUpTo9959) {
  struct Case {
    int t;
    int m1, m2, s1, s2;
  };
  // For example, 95 is one minute and 35 seconds, giving 0 1 3 5. The entries 59 and 60 lie on
  // either side of the carry into minutes, and 600 is the first time to use the tens of minutes.
  // The last shows 99:59, which is 99 * 60 + 59 = 5999 seconds.
  const Case cases[] = {{0, 0, 0, 0, 0},  {59, 0, 0, 5, 9},  {60, 0, 1, 0, 0},
                        {95, 0, 1, 3, 5}, {600, 1, 0, 0, 0}, {TimerUI::kMaxTime, 9, 9, 5, 9}};
  for (const Case& c : cases) {
    const TimerUI::Digits d = TimerUI::DigitsOf(c.t);
    EXPECT_EQ(d.minute1, c.m1) << c.t;
    EXPECT_EQ(d.minute2, c.m2) << c.t;
    EXPECT_EQ(d.second1, c.s1) << c.t;
    EXPECT_EQ(d.second2, c.s2) << c.t;
  }
}

}  // namespace
}  // namespace hv
