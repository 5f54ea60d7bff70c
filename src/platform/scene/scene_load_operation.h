#pragma once

#include <string>

#include "platform/core/async_operation.h"

namespace hv {

class Scene;

// An asynchronous scene load or unload, done once the scene manager has carried it out.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string scene_name) : scene_name_(std::move(scene_name)) {}
  bool IsDone() const override { return done_; }
  const std::string& scene_name() const { return scene_name_; }
  // The loaded scene, once done (nullptr for an unload or a failed load).
  Scene* scene() const { return scene_; }
  bool failed() const { return failed_; }

  void Complete(Scene* scene, bool failed = false) {
    scene_ = scene;
    failed_ = failed;
    done_ = true;
  }

 private:
  std::string scene_name_;
  Scene* scene_ = nullptr;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace hv
