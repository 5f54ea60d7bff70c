/*
 * Owns the loaded scenes and carries out requests to load and unload them. LoadScene builds within
 * the call, while the asynchronous methods only queue an operation that OnFrameStart later
 * completes, unloads before loads. Build and Remove are the common path for both: Build adds to
 * scenes_ and Remove takes out, keeping active_ on a loaded scene or null. Persistent objects live
 * in a separate scene outside scenes_, so lookups by name, the count and replacing loads pass it
 * by.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/system/log.h"

namespace hv {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() { UnloadAllNow(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

Scene* SceneManager::Build(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene* scene = scenes_.back().get();
  scene->SetLoaded(true);
  // An additive load leaves an existing active scene alone. The choice is made before the builder
  // runs, so the builder already finds an active scene.
  if (!active_) active_ = scene;
  // Copy: a builder may register further scenes.
  SceneBuilder builder = it->second;
  builder(*scene);
  scene->Awaken();
  return scene;
}

// Must run before the scenes are removed, as Remove destroys all that is still in them. The
// holding scene is made only when a first persistent root turns up.
void SceneManager::KeepPersistentObjects() {
  for (auto& scene : scenes_) {
    for (SceneObject* root : scene->root_objects()) {
      if (!root->persistent()) continue;
      if (!persistent_) {
        persistent_ = std::make_unique<Scene>("Persistent");
        persistent_->SetLoaded(true);
        persistent_->Awaken();
      }
      persistent_->AdoptRoot(scene->DetachRoot(root));
    }
  }
}

Scene* SceneManager::LoadScene(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::kReplace) {
    // An unknown name must not cost the loaded scenes: Build logs the error and returns null
    // before anything is removed.
    if (!builders_.contains(name)) return Build(name);
    KeepPersistentObjects();
    while (!scenes_.empty()) Remove(scenes_.back().get());
    active_ = nullptr;
  }
  return Build(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<SceneLoadOperation>(name);
  auto it = load_times_.find(name);
  double seconds = it == load_times_.end() ? 0.0 : it->second;
  // A load time of 0.5 requested at 10.0 is due at 10.5; without a load time it is due at once and
  // waits only for the next OnFrameStart.
  pending_loads_.push_back({operation, engine_.clock().real_time_precise() + seconds});
  return operation;
}

bool SceneManager::CancelLoad(const SceneLoadOperation& operation) {
  // A load being built has already left pending_loads_, so it is only flagged here; OnFrameStart
  // removes its scene once Build returns.
  if (&operation == building_) {
    building_cancelled_ = true;
    return true;
  }
  auto it = std::find_if(pending_loads_.begin(), pending_loads_.end(),
                         [&](const PendingLoad& p) { return p.operation.get() == &operation; });
  if (it == pending_loads_.end()) return false;
  it->operation->Complete(nullptr, true);
  pending_loads_.erase(it);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  for (auto& scene : scenes_) {
    if (scene->name() != name) continue;
    bool already = std::any_of(pending_unloads_.begin(), pending_unloads_.end(),
                               [&](const PendingUnload& p) { return p.scene == scene.get(); });
    // Scenes may share a name, so a repeated call moves on to the next one. With two loaded, the
    // first two calls queue one each and a third returns null.
    if (already) continue;
    auto operation = std::make_shared<SceneLoadOperation>(name);
    pending_unloads_.push_back({operation, scene.get()});
    return operation;
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::loaded_scenes() const {
  std::vector<Scene*> out;
  for (const auto& scene : scenes_) out.push_back(scene.get());
  return out;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  bool loaded =
      std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
  if (!loaded) return false;
  active_ = scene;
  return true;
}

void SceneManager::Remove(Scene* scene) {
  // A replacing load can remove a scene whose unload is still queued. Completing the operation
  // here ends the wait for it and leaves no pointer to the dead scene in the queue.
  std::erase_if(pending_unloads_, [&](PendingUnload& p) {
    if (p.scene != scene) return false;
    p.operation->Complete(nullptr);
    return true;
  });
  scene->DestroyAll();
  scene->SetLoaded(false);
  auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  // The scene is held until the function returns, so it is freed only after scenes_ and active_
  // have stopped referring to it.
  auto owned = std::move(*it);
  scenes_.erase(it);
  // The oldest remaining scene takes over: with A, B and C loaded and B active, removing B makes A
  // active.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::OnFrameStart() {
  if (!pending_unloads_.empty()) {
    // The queue is moved out first, so requests made while scenes are torn down wait for the next
    // frame and don't disturb this loop.
    auto unloads = std::move(pending_unloads_);
    pending_unloads_.clear();
    for (auto& unload : unloads) {
      Remove(unload.scene);
      // Remove no longer finds this entry in pending_unloads_, so the operation is completed here.
      unload.operation->Complete(nullptr);
    }
  }
  if (!pending_loads_.empty()) {
    const double now = engine_.clock().real_time_precise();
    auto loads = std::move(pending_loads_);
    pending_loads_.clear();
    for (auto& load : loads) {
      // Loads not yet due go back in the queue; the small margin absorbs rounding in the sum of
      // times.
      if (load.due_real_time > now + 1e-9) {
        pending_loads_.push_back(std::move(load));
        continue;
      }
      building_ = load.operation.get();
      building_cancelled_ = false;
      Scene* scene = Build(load.operation->scene_name());
      building_ = nullptr;
      if (building_cancelled_ && scene) {
        Remove(scene);
        scene = nullptr;
      }
      // A null scene means an unregistered name or a load cancelled during its build, and both end
      // as failed.
      load.operation->Complete(scene, scene == nullptr);
    }
  }
}

void SceneManager::CollectDestroyed() {
  for (auto& scene : scenes_) scene->CollectDestroyed();
  if (persistent_) persistent_->CollectDestroyed();
}

// Empties the queues first, so that no entry refers to a scene being removed. Scenes go newest
// first and the persistent one last. A second call finds nothing to do, so the destructor can
// follow an explicit call.
void SceneManager::UnloadAllNow() {
  pending_unloads_.clear();
  pending_loads_.clear();
  while (!scenes_.empty()) Remove(scenes_.back().get());
  if (persistent_) {
    persistent_->DestroyAll();
    persistent_.reset();
  }
  active_ = nullptr;
}

}  // namespace hv
