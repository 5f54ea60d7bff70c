/*
 * Checks when coroutine tasks owned by a component start, resume and end. Frames are driven by
 * hand with Step, and code under test appends to a Trace whose order is then compared. Within a
 * frame the order is frame ticks, due waits, late ticks, then end-of-frame waits. Tasks end by
 * finishing, throwing, being stopped, or losing their active component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/scene_object.h"
#include "support/world_test.h"

namespace hv {
namespace {

using Trace = std::vector<std::string>;

// Notes its frame ticks so a test sees in which phase a task step ran.
class Host : public Component {
  HV_KIND(Host)

 public:
  explicit Host(Trace* trace) : trace_(trace) {}

 protected:
  void OnFrame() override { trace_->push_back("frame"); }
  void OnLateFrame() override { trace_->push_back("late"); }

 private:
  Trace* trace_;
};

// An operation whose completion the test decides by setting `done`.
class FlagOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  bool done = false;
};

class TaskTest : public test::WorldTest {
 protected:
  TaskTest() {
    Register("S", [this](Scene& s) {
      object = s.CreateRoot("A");
      host = object->AddComponent<Host>(&trace);
    });
    Load("S");
    // Gets start-up out of the way, so each test begins with an empty trace and a component that
    // already ticks.
    Step();  // past the first frame
    trace.clear();
  }
  Trace trace;
  SceneObject* object = nullptr;
  Host* host = nullptr;
};

TEST_F(TaskTest, FirstStepRunsInsideStartAndWaitsResumeInTheirPhase) {
  // The trace is a parameter, so the coroutine frame keeps the reference itself. Captures would
  // live in the lambda object, which must then outlive the task.
  auto task = [](Trace& t) -> Task {
    t.push_back("step1");
    co_await NextFrame{};
    t.push_back("step2");
    co_await EndOfFrame{};
    t.push_back("step3");
    co_await EndOfFrame{};
    t.push_back("step4");
  };
  host->StartTask(task(trace));
  EXPECT_EQ(trace, (Trace{"step1"}));
  Step();
  // Next-frame waits resume after frame ticks and before late ticks; the end of the frame
  // comes after late ticks, and a second end-of-frame wait takes a whole frame.
  EXPECT_EQ(trace, (Trace{"step1", "frame", "step2", "late", "step3"}));
  Step();
  EXPECT_EQ(trace.back(), "step4");
}

// Starts a task from its frame tick, as a click handler or a game rule would.
class TickStarter : public Component {
  HV_KIND(TickStarter)

 public:
  explicit TickStarter(Trace* trace) : trace_(trace) {}
  bool armed = false;

 protected:
  void OnFrame() override {
    if (!armed) return;
    // Disarmed before starting, so exactly one task is started per arming.
    armed = false;
    StartTask(Run(*trace_));
  }

 private:
  static Task Run(Trace& t) {
    t.push_back("started");
    // This wait begins before the current frame serves its next-frame waits, and must still not be
    // served until the following frame.
    co_await NextFrame{};
    t.push_back("next");
    // Even a wait of zero seconds costs one frame.
    co_await WaitSeconds{0};
    t.push_back("zero seconds");
  }
  Trace* trace_;
};

TEST_F(TaskTest, WaitsBegunDuringAFrameTickAreServedFromTheNextFrame) {
  auto* starter = object->AddComponent<TickStarter>(&trace);
  Step();
  trace.clear();
  starter->armed = true;
  Step();
  EXPECT_EQ(trace, (Trace{"frame", "started", "late"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"frame", "next", "late"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"frame", "zero seconds", "late"}));
}

TEST_F(TaskTest, FadeLikeLoopOverQuarterSecondFrames) {
  std::vector<float> values;
  bool called = false;
  auto fade = [&]() -> Task {
    float t = 0;
    while (true) {
      // With steps of 0.25, t is 0, 0.25, 0.5 and 0.75 here, giving 1, 0.75, 0.5 and 0.25. The
      // fourth frame brings t to 1 and leaves the loop, and the final 0 is added after it.
      // Quarters are exact in binary, so the values can be compared exactly.
      values.push_back(1.0f + (0.0f - 1.0f) * std::min(t, 1.0f));
      co_await NextFrame{};
      t += Engine::Current().clock().delta_time() / 1.0f;
      if (t >= 1) break;
    }
    values.push_back(0);
    called = true;
  };
  engine().clock().SetFrameDelta(0.25);
  host->StartTask(fade());
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_FALSE(called);
  Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(values, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
}

TEST_F(TaskTest, ScaledAndRealSecondWaits) {
  bool scaled_done = false, real_done = false;
  auto scaled = [&]() -> Task {
    co_await WaitSeconds{0.5};
    scaled_done = true;
  };
  auto real = [&]() -> Task {
    co_await WaitRealSeconds{0.5};
    real_done = true;
  };
  // At 0.1 seconds per frame a wait of 0.5 takes five frames: four are too few, the fifth
  // completes it.
  engine().clock().SetFrameDelta(0.1);
  engine().clock().SetTimeScale(0);
  host->StartTask(scaled());
  host->StartTask(real());
  Step(4);
  EXPECT_FALSE(real_done);
  Step();
  EXPECT_TRUE(real_done) << "real seconds ignore a time scale of 0";
  // Two more real seconds pass, but scaled time stands still, so the scaled wait still needs its
  // full five frames afterwards.
  Step(20);
  EXPECT_FALSE(scaled_done);
  engine().clock().SetTimeScale(1);
  Step(4);
  EXPECT_FALSE(scaled_done);
  Step();
  EXPECT_TRUE(scaled_done);
}

TEST_F(TaskTest, OperationWaitResumesInTheFrameItIsDone) {
  auto op = std::make_shared<FlagOperation>();
  bool resumed = false;
  auto task = [&]() -> Task {
    co_await WaitUntilDone{op};
    resumed = true;
  };
  host->StartTask(task());
  Step(3);
  EXPECT_FALSE(resumed);
  op->done = true;
  Step();
  EXPECT_TRUE(resumed);
}

TEST_F(TaskTest, HandleStopsAndDeactivationEndsTasks) {
  int ticks_a = 0, ticks_b = 0;
  auto counter = [](int& n) -> Task {
    while (true) {
      ++n;
      co_await NextFrame{};
    }
  };
  TaskHandle a = host->StartTask(counter(ticks_a));
  TaskHandle b = host->StartTask(counter(ticks_b));
  Step(2);
  // One count inside StartTask plus one for each of the two frames.
  EXPECT_EQ(ticks_a, 3);
  a.Stop();
  EXPECT_FALSE(a.Running());
  Step(2);
  EXPECT_EQ(ticks_a, 3);
  EXPECT_EQ(ticks_b, 5);

  object->SetActive(false);
  EXPECT_FALSE(b.Running());
  object->SetActive(true);
  Step(2);
  EXPECT_EQ(ticks_b, 5) << "a task ended by deactivation does not come back";
  // Ended tasks must also leave the scheduler's waiting list.
  EXPECT_EQ(engine().tasks().waiting_count(), 0u);
}

// Destroying the owner does not cut the running step short; the task is dropped at its next wait
// and never resumed.
TEST_F(TaskTest, TaskDestroyingItsOwnObjectEndsAtItsNextWait) {
  Trace steps;
  auto task = [&]() -> Task {
    steps.push_back("before");
    object->Destroy();
    steps.push_back("after destroy, same step");
    co_await NextFrame{};
    steps.push_back("never");
  };
  host->StartTask(task());
  Step(2);
  EXPECT_EQ(steps, (Trace{"before", "after destroy, same step"}));
}

TEST_F(TaskTest, StartingOnAnInactiveComponentIsRefused) {
  object->SetActive(false);
  bool ran = false;
  auto task = [&]() -> Task {
    ran = true;
    co_return;
  };
  // Calling the lambda only creates the task. Its body would first run inside StartTask, which
  // refuses here, so `ran` stays false.
  TaskHandle h = host->StartTask(task());
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.valid());
  EXPECT_TRUE(log().Contains("cannot start a task"));
}

TEST_F(TaskTest, AwaitedChildTaskRunsAsPartOfItsParent) {
  Trace steps;
  auto child = [&]() -> Task {
    steps.push_back("child1");
    co_await NextFrame{};
    steps.push_back("child2");
  };
  auto parent = [&]() -> Task {
    steps.push_back("parent1");
    // The child's first step runs at once, and the parent continues in the same frame in which the
    // child finishes.
    co_await child();
    steps.push_back("parent2");
  };
  TaskHandle h = host->StartTask(parent());
  EXPECT_EQ(steps, (Trace{"parent1", "child1"}));
  Step();
  EXPECT_EQ(steps, (Trace{"parent1", "child1", "child2", "parent2"}));
  EXPECT_FALSE(h.Running());
}

TEST_F(TaskTest, ExceptionEndsTheTaskWithALogLine) {
  auto task = []() -> Task {
    // Waiting first makes the exception surface while Step resumes the task, not inside StartTask.
    // It must not escape from Step.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  TaskHandle h = host->StartTask(task());
  Step();
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(log().Contains("boom"));
}

}  // namespace
}  // namespace hv
