#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/system/capturing_log_sink.h"
#include "platform/system/scoped_log_sink.h"

namespace hv::test {

// A fresh engine per test, the log captured, and a check that no static event keeps a live
// subscription once the test's scenes are gone.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;
  // Ends the run before the fixture's own members go, since hooks may still write into them.
  void TearDown() override;

  Engine& engine() { return *engine_; }
  SceneManager& scenes() { return engine_->scenes(); }
  CapturingLogSink& log() { return log_; }

  void Register(const std::string& name, SceneBuilder builder) {
    scenes().Register(name, std::move(builder));
  }
  Scene* Load(const std::string& name) { return scenes().LoadScene(name); }
  void Step(int frames = 1) { engine_->Step(frames); }
  void StepWithDelta(double seconds, int frames = 1) {
    engine_->clock().SetFrameDelta(seconds);
    engine_->Step(frames);
  }

  // Ends the engine now (scenes unloaded), as the end of the test would.
  void ShutDown();
  // Names of static events that still hold a live subscription.
  static std::vector<std::string> LiveStaticSubscriptions();

 private:
  CapturingLogSink log_;
  std::unique_ptr<ScopedLogSink> scoped_sink_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace hv::test
