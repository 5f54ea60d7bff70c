#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/scene.h"
#include "platform/scene/scene_load_operation.h"

namespace hv {

class Engine;

// Makes a scene's root objects and components; the lifecycle starts once it returns.
using SceneBuilder = std::function<void(Scene&)>;

// Builds scenes from registered builders and keeps the loaded ones in load order.
// A scene counts as loaded from the moment its build begins. Asynchronous loads complete at
// the start of the first frame after their load time (real seconds; next frame by default);
// unloads are carried out at the start of the next frame.
class SceneManager {
 public:
  enum class LoadMode { kAdditive, kReplace };

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return builders_.contains(name); }
  // Real seconds an asynchronous load of this scene takes.
  void SetLoadTime(const std::string& name, double seconds) { load_times_[name] = seconds; }

  // Builds and activates the scene within the call. Unknown names log an error and give null.
  Scene* LoadScene(const std::string& name, LoadMode mode = LoadMode::kAdditive);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Calls off an asynchronous load that has not completed: its operation ends as failed and
  // no scene stays (one called off while it is being built is taken out again at once).
  // False, and no change, once the load has completed.
  bool CancelLoad(const SceneLoadOperation& operation);
  // Null when no scene of that name is loaded.
  std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(const std::string& name);

  // First loaded scene of that name, or null.
  Scene* GetSceneByName(const std::string& name) const;
  bool IsLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
  std::vector<Scene*> loaded_scenes() const;
  int scene_count() const { return static_cast<int>(scenes_.size()); }

  Scene* active_scene() const { return active_; }
  // False (and no change) for a scene that is not loaded.
  bool SetActiveScene(Scene* scene);

  // First active and enabled component of type T in the loaded scenes, in load order.
  template <class T>
  T* FindFirstActive() const {
    T* result = nullptr;
    auto visit = [&](SceneObject& o) {
      if (!o.active_in_hierarchy()) return false;
      for (const auto& c : o.components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
          result = t;
          return true;
        }
      }
      return false;
    };
    for (const auto& scene : scenes_) {
      if (scene->Visit(visit)) return result;
    }
    if (persistent_ && persistent_->Visit(visit)) return result;
    return nullptr;
  }

  // Releases assets no longer referenced; recorded, since assets here live for the run.
  void UnloadUnusedAssets() { ++unused_asset_releases_; }
  int unused_asset_releases() const { return unused_asset_releases_; }

  // Engine side.
  void OnFrameStart();
  void CollectDestroyed();
  void UnloadAllNow();

 private:
  struct PendingLoad {
    std::shared_ptr<SceneLoadOperation> operation;
    double due_real_time;
  };
  struct PendingUnload {
    std::shared_ptr<SceneLoadOperation> operation;
    Scene* scene;
  };

  Scene* Build(const std::string& name);
  void Remove(Scene* scene);
  void KeepPersistentObjects();

  Engine& engine_;
  std::unordered_map<std::string, SceneBuilder> builders_;
  std::unordered_map<std::string, double> load_times_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;  // objects that survive a replacing load
  Scene* active_ = nullptr;
  std::vector<PendingLoad> pending_loads_;
  std::vector<PendingUnload> pending_unloads_;
  const SceneLoadOperation* building_ = nullptr;  // the asynchronous load being built now
  bool building_cancelled_ = false;
  int unused_asset_releases_ = 0;
};

}  // namespace hv
