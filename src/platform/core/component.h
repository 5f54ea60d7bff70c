#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace hv {

class SceneObject;
class Overlay;
class FrameLoop;

// Behaviour attached to a scene object. The engine drives it through the lifecycle hooks:
// creation once, when the object is first active in the hierarchy; activation and deactivation
// each time it is shown or hidden; the first frame once before its first frame tick; then frame
// tick, late frame tick and overlay draw once per frame; destruction last.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& scene_object() const { return *owner_; }

  // The component's own switch; it takes part only when enabled and its object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return activated_; }
  bool created() const { return created_; }

  // Starts a frame task owned by this component: its first step runs inside this call. The
  // task ends when this component stops being active or is destroyed. Starting on an inactive
  // component does nothing and returns an empty handle.
  TaskHandle StartTask(Task task);
  // Ends every task of this component.
  void StopAllTasks();

 protected:
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnOverlay(Overlay& /*overlay*/) {}
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class FrameLoop;
  friend class TaskScheduler;

  // Brings the lifecycle in line with whether this component should now be active.
  void Refresh();
  void Destroy();

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;
  bool started_ = false;
  bool destroyed_hook_run_ = false;
  std::size_t tick_slot_ = kNoSlot;
  std::vector<std::shared_ptr<TaskState>> tasks_;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
};

}  // namespace hv
