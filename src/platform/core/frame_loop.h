#pragma once

#include <vector>

#include "platform/core/asset_store.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/task_scheduler.h"

namespace hv {

class Component;
class FrameService;
class Overlay;

// The frame loop under the engine: clock, frame tasks, assets and the components' frame calls.
// It knows nothing of scenes; the engine above plugs them in through the two scene hooks, so
// that core depends on no other part of the platform. One loop is current at a time.
//
// A frame, in order: the clock advances and the frame services run (input is sampled); the
// scene hook carries out due unloads and loads; first-frame calls; frame ticks; tasks waiting
// for the next frame, seconds, real seconds or an operation resume; late frame ticks; overlay
// draw; tasks waiting for the end of the frame resume; destroyed objects are freed.
class FrameLoop {
 public:
  FrameLoop();
  virtual ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  static FrameLoop& Current();
  static FrameLoop* CurrentOrNull();

  Clock& clock() { return clock_; }
  TaskScheduler& tasks() { return tasks_; }
  AssetStore& assets() { return assets_; }
  // The run's random numbers, from a fixed seed so that a run can be repeated.
  Random& random() { return random_; }

  void SetOverlay(Overlay* overlay) { overlay_ = overlay; }
  Overlay* overlay() const { return overlay_; }
  void AddFrameService(FrameService* service);
  void RemoveFrameService(FrameService* service);

  // Runs one frame of clock().frame_delta() real seconds: the fixed clock of headless runs
  // and scripts, which replays the same way on every machine.
  void Step();
  // Runs one frame after `real_seconds` of real time, as a window or a page measured it, so
  // that countdowns, fades and physics keep to real time at any frame rate.
  void StepAfter(double real_seconds);
  void Step(int frames);
  // Runs frames until `seconds` of real time have passed.
  void RunFor(double seconds);

  std::size_t active_component_count() const { return tick_count_; }

  // Component side.
  void OnComponentActivated(Component& component);
  void OnComponentDeactivated(Component& component);
  void RequestCollect() { collect_requested_ = true; }

 protected:
  // Right after the frame services: scenes carry out their due unloads and loads.
  virtual void OnScenesFrameStart() {}
  // At the end of a frame in which an object was destroyed.
  virtual void CollectDestroyed() {}

 private:
  void RunFirstFrames();
  template <class F>
  void ForEachTicking(F&& f);
  void CompactTicking();

  Clock clock_;
  TaskScheduler tasks_{clock_};
  AssetStore assets_;
  Random random_;
  Overlay* overlay_ = nullptr;
  std::vector<FrameService*> services_;

  std::vector<Ref<Component>> pending_first_frame_;
  std::vector<Ref<Component>> starting_;  // reused buffer
  std::vector<Component*> ticking_;       // holes are nullptr until compacted
  std::size_t tick_count_ = 0;
  std::size_t holes_ = 0;
  bool collect_requested_ = false;
  FrameLoop* previous_ = nullptr;
};

}  // namespace hv
