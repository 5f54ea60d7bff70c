#pragma once

#include <memory>
#include <vector>

#include "platform/core/task.h"

namespace hv {

class Clock;

// Runs frame tasks: starts them, keeps what each waits for, and resumes them in the frame
// phases of the engine. Waits registered during a phase are served from the next round of that
// phase on, so a run is deterministic.
class TaskScheduler {
 public:
  explicit TaskScheduler(const Clock& clock) : clock_(clock) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task's first step now. Returns its state (ended already if it finished at once).
  std::shared_ptr<TaskState> Start(Task task, Component* owner);
  // Ends the task; when called from inside the task, it ends at its next wait.
  void Stop(const std::shared_ptr<TaskState>& state);

  // Frame phases.
  void ResumeWaiting();     // next frame, seconds, real seconds, asynchronous operations
  void ResumeEndOfFrame();  // end of the frame

  std::size_t waiting_count() const { return waiting_.size() + end_of_frame_.size(); }

  // Called by the waits.
  void WaitNextFrame(TaskState& state);
  void WaitEndOfFrame(TaskState& state);
  void WaitSeconds(TaskState& state, double seconds);
  void WaitRealSeconds(TaskState& state, double seconds);
  void WaitOperation(TaskState& state, AsyncOperation* operation);

 private:
  enum class WaitKind { kNextFrame, kSeconds, kRealSeconds, kOperation };
  struct Wait {
    std::shared_ptr<TaskState> state;
    WaitKind kind;
    double deadline;
    AsyncOperation* operation;
    unsigned long long frame;  // when the wait began: it is served from the next frame on
  };

  void Resume(const std::shared_ptr<TaskState>& state);
  void Finish(TaskState& state);
  bool Due(const Wait& wait) const;
  void Add(TaskState& state, WaitKind kind, double deadline, AsyncOperation* operation);

  const Clock& clock_;
  std::vector<Wait> waiting_;
  std::vector<Wait> resuming_;  // reused buffer
  std::vector<std::shared_ptr<TaskState>> end_of_frame_;
  std::vector<std::shared_ptr<TaskState>> ending_frame_;  // reused buffer
};

}  // namespace hv
