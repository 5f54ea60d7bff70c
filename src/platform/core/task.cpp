/*
 * Connects coroutines to the scheduler. Awaiting a child task shares the parent's TaskState with
 * it, and each wait hands that state to the scheduler, which thus deals with one state however
 * deep the nesting.
 */
#include "platform/core/task.h"

#include "platform/core/task_scheduler.h"

namespace hv {

Task& Task::operator=(Task&& other) noexcept {
  // Without this test, self-assignment would destroy the coroutine frame and keep a handle to it.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  // A later resume must enter the innermost coroutine; FinalAwaiter points current back at the
  // parent when the child finishes. Returning the handle starts the child at once.
  child.state->current = handle_;
  return handle_;
}

void Task::await_resume() {
  // An exception that ended the child surfaces at the parent's co_await.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void TaskHandle::Stop() {
  // The locked pointer keeps the state alive during the call.
  if (auto state = state_.lock(); state && !state->ended) state->scheduler->Stop(state);
}

bool TaskHandle::Running() const {
  auto state = state_.lock();
  return state && !state->ended;
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& state = *h.promise().state;
  state.scheduler->WaitNextFrame(state);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& state = *h.promise().state;
  state.scheduler->WaitEndOfFrame(state);
}

void WaitSeconds::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& state = *h.promise().state;
  state.scheduler->WaitSeconds(state, seconds);
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& state = *h.promise().state;
  state.scheduler->WaitRealSeconds(state, seconds);
}

void WaitUntilDone::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& state = *h.promise().state;
  state.scheduler->WaitOperation(state, operation);
}

}  // namespace hv
