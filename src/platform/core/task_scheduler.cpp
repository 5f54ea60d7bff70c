/*
 * Steps coroutine tasks through the frame. Start runs a task up to its first wait, and that wait
 * files the task's shared state in one of two lists, which ResumeWaiting and ResumeEndOfFrame
 * later drain through Resume. A started task ends in Finish, which destroys the coroutine and
 * takes it off its owner's list. Stopping a task from inside its own step is put off until the
 * step returns.
 */
#include "platform/core/task_scheduler.h"

#include <algorithm>
#include <string>

#include "platform/core/async_operation.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/system/log.h"

namespace hv {
namespace {
// Frame times are sums of float-sized steps; a wait that is due to within this margin is due.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

TaskScheduler::~TaskScheduler() {
  for (auto& wait : waiting_) Finish(*wait.state);
  for (auto& state : end_of_frame_) Finish(*state);
}

std::shared_ptr<TaskState> TaskScheduler::Start(Task task, Component* owner) {
  auto state = std::make_shared<TaskState>();
  state->scheduler = this;
  state->owner = owner;
  state->root = task.release();
  if (!state->root) {
    state->ended = true;
    return state;
  }
  state->root.promise().state = state.get();
  state->current = state->root;
  // Registered before the first step, which may already deactivate its owner.
  if (owner) owner->tasks_.push_back(state);
  Resume(state);
  return state;
}

void TaskScheduler::Stop(const std::shared_ptr<TaskState>& state) {
  if (state->ended) return;
  // A coroutine must not be destroyed while it executes, so only a flag is set here; Resume
  // finishes the task once control is back.
  if (state->running) {
    state->stop_requested = true;
    return;
  }
  Finish(*state);
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& state) {
  if (state->ended) return;
  state->running = true;
  state->current.resume();
  state->running = false;
  if (state->root.done() || state->stop_requested) Finish(*state);
}

void TaskScheduler::Finish(TaskState& state) {
  if (state.ended) return;
  // Set before the destroy below, which runs destructors of the task's locals: a Stop on this task
  // from there returns at once.
  state.ended = true;
  if (state.root) {
    // The error lives in the promise, inside the coroutine frame, so it is reported before the
    // frame is destroyed.
    if (state.root.done() && state.root.promise().error) {
      try {
        std::rethrow_exception(state.root.promise().error);
      } catch (const std::exception& e) {
        Log::Exception(std::string("frame task failed: ") + e.what());
      } catch (...) {
        Log::Exception("frame task failed");
      }
    }
    state.root.destroy();
    state.root = {};
    state.current = {};
  }
  if (state.owner) {
    auto& tasks = state.owner->tasks_;
    auto it =
        std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.get() == &state; });
    // Drops one shared reference while state is still written to below, so the caller must hold
    // another.
    if (it != tasks.end()) tasks.erase(it);
    state.owner = nullptr;
  }
}

bool TaskScheduler::Due(const Wait& wait) const {
  // A wait begun during this frame's ticks is not served in this frame's task phase.
  if (wait.frame >= clock_.frame_count()) return false;
  switch (wait.kind) {
    case WaitKind::kNextFrame:
      return true;
    case WaitKind::kSeconds:
      // With a deadline of 2.0, a clock at 1.9999995 already counts as due.
      return clock_.time_precise() + kTimeTolerance >= wait.deadline;
    case WaitKind::kRealSeconds:
      return clock_.real_time_precise() + kTimeTolerance >= wait.deadline;
    case WaitKind::kOperation:
      // A null operation counts as done. The pointer is not owned and is read each round, so the
      // operation must outlive the wait.
      return !wait.operation || wait.operation->IsDone();
  }
  return true;
}

void TaskScheduler::ResumeWaiting() {
  resuming_.clear();
  // Tasks resumed in the loop add new waits to waiting_; the swap keeps those out of the list
  // being iterated.
  resuming_.swap(waiting_);
  for (auto& wait : resuming_) {
    // Finish leaves entries in the wait lists, so a stopped task's entry is dropped here and
    // counts in waiting_count() until then.
    if (wait.state->ended) continue;
    if (Due(wait)) {
      Resume(wait.state);
    } else {
      waiting_.push_back(std::move(wait));
    }
  }
  resuming_.clear();
}

void TaskScheduler::ResumeEndOfFrame() {
  ending_frame_.clear();
  ending_frame_.swap(end_of_frame_);
  for (auto& state : ending_frame_) Resume(state);
  ending_frame_.clear();
}

void TaskScheduler::Add(TaskState& state, WaitKind kind, double deadline,
                        AsyncOperation* operation) {
  waiting_.push_back({state.shared_from_this(), kind, deadline, operation, clock_.frame_count()});
}

void TaskScheduler::WaitNextFrame(TaskState& state) {
  Add(state, WaitKind::kNextFrame, 0, nullptr);
}

void TaskScheduler::WaitEndOfFrame(TaskState& state) {
  end_of_frame_.push_back(state.shared_from_this());
}

void TaskScheduler::WaitSeconds(TaskState& state, double seconds) {
  Add(state, WaitKind::kSeconds, clock_.time_precise() + seconds, nullptr);
}

void TaskScheduler::WaitRealSeconds(TaskState& state, double seconds) {
  Add(state, WaitKind::kRealSeconds, clock_.real_time_precise() + seconds, nullptr);
}

void TaskScheduler::WaitOperation(TaskState& state, AsyncOperation* operation) {
  Add(state, WaitKind::kOperation, 0, operation);
}

}  // namespace hv
