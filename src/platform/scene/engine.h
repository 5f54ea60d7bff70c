#pragma once

#include <memory>

#include "platform/core/frame_loop.h"

namespace hv {

class SceneManager;

// The run: the frame loop with its scenes. One engine is current at a time; the logic reaches
// it through Engine::Current(). The order of a frame is the frame loop's; the scenes carry out
// their due unloads and loads right after the frame services, and free destroyed objects last.
class Engine : public FrameLoop {
 public:
  Engine();
  ~Engine() override;

  static Engine& Current();
  static Engine* CurrentOrNull();

  SceneManager& scenes() { return *scenes_; }

 protected:
  void OnScenesFrameStart() override;
  void CollectDestroyed() override;

 private:
  std::unique_ptr<SceneManager> scenes_;
  Engine* previous_ = nullptr;
};

}  // namespace hv
