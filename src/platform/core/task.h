#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace hv {

class AsyncOperation;
class Component;
class TaskScheduler;
class Task;

struct TaskState;

// A frame task: a coroutine of frame steps. Made unstarted; Component::StartTask runs it.
//   Task Blink(Image& image) { while (true) { image.Toggle(); co_await WaitSeconds{0.5}; } }
// A task may co_await another task, which then runs as part of it.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent task, if any
    std::exception_ptr error;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume();

 private:
  friend class TaskScheduler;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }
  std::coroutine_handle<promise_type> handle_;
};

// Book-keeping of one started task: the coroutine stack it runs and what it waits for.
struct TaskState : std::enable_shared_from_this<TaskState> {
  TaskScheduler* scheduler = nullptr;
  std::coroutine_handle<> current;                 // innermost coroutine to resume
  std::coroutine_handle<Task::promise_type> root;  // outermost, destroyed when the task ends
  Component* owner = nullptr;
  bool running = false;
  bool ended = false;
  bool stop_requested = false;
};

// A finished child task hands control back to the task that awaited it.
inline std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

// Stops a started task. Empty when the start was refused.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<TaskState>& state)
      : state_(state), started_(state != nullptr) {}
  // Ends the task without running it further; a no-op once it has ended.
  void Stop();
  bool Running() const;
  // Whether a task was started through this handle (it may have ended since).
  bool valid() const { return started_; }

 private:
  std::weak_ptr<TaskState> state_;
  bool started_ = false;
};

// The waits a task step may end with.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Scaled seconds of the frame clock.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Real seconds, unaffected by the time scale.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resumes in the first frame in which the operation reports done. The awaiting task keeps the
// operation alive (hold it in a local): awaitables stay trivially destructible, since temporaries
// with destructors inside co_await expressions are miscompiled by some compilers.
struct WaitUntilDone {
  AsyncOperation* operation;
  template <class T>
  WaitUntilDone(const std::shared_ptr<T>& op) : operation(op.get()) {}  // NOLINT
  WaitUntilDone(AsyncOperation* op) : operation(op) {}                  // NOLINT
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

}  // namespace hv
