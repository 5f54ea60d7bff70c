#include "platform/core/component.h"

#include "platform/core/frame_loop.h"
#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/core/task_scheduler.h"
#include "platform/system/log.h"

namespace hv {

Component::~Component() {
  // Normally stopped at deactivation; a component freed with its engine gone still must not
  // leave its coroutine frames behind.
  for (auto& task : tasks_) {
    task->owner = nullptr;
    if (!task->ended && task->scheduler) task->scheduler->Stop(task);
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (!owner_ || destroyed()) return;
  if (!created_ && owner_->active_in_hierarchy()) {
    created_ = true;
    OnCreate();
  }
  bool should = created_ && enabled_ && owner_->active_in_hierarchy() && !destroyed();
  if (should != activated_) SceneChanges::Note();
  if (should && !activated_) {
    activated_ = true;
    FrameLoop::Current().OnComponentActivated(*this);
    OnActivate();
  } else if (!should && activated_) {
    activated_ = false;
    FrameLoop::Current().OnComponentDeactivated(*this);
    OnDeactivate();
    StopAllTasks();
  }
}

void Component::Destroy() {
  if (destroyed()) return;
  SceneChanges::Note();
  if (activated_) {
    activated_ = false;
    FrameLoop::Current().OnComponentDeactivated(*this);
    OnDeactivate();
    StopAllTasks();
  }
  if (created_ && !destroyed_hook_run_) {
    destroyed_hook_run_ = true;
    OnDestroy();
  }
  MarkDestroyed();
}

TaskHandle Component::StartTask(Task task) {
  if (!activated_) {
    Log::Warning("cannot start a task on the inactive component " + ToString());
    return {};
  }
  return TaskHandle(FrameLoop::Current().tasks().Start(std::move(task), this));
}

void Component::StopAllTasks() {
  // Taken out of the member first, so stopping a task cannot change the list being walked.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& task : tasks) {
    task->owner = nullptr;
    FrameLoop::Current().tasks().Stop(task);
  }
}

}  // namespace hv
