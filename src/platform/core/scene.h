#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"

namespace hv {

// One loaded scene: a name and its root objects in order. Built by a scene builder with the
// lifecycle held back; Awaken() then brings the whole tree to life.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool loaded() const { return loaded_; }
  bool awake() const { return awake_; }

  SceneObject* CreateRoot(std::string name, bool active = true);
  // Root objects in scene order, without destroyed ones.
  std::vector<SceneObject*> root_objects() const;
  std::size_t root_count() const { return roots_.size(); }

  // Visits every live object depth first in sibling order; stops when `visit` returns true.
  bool Visit(const std::function<bool(SceneObject&)>& visit) const;

  // Scene manager side.
  void SetLoaded(bool loaded) {
    if (loaded != loaded_) SceneChanges::Note();
    loaded_ = loaded;
  }
  void Awaken();
  void DestroyAll();
  void CollectDestroyed();
  std::unique_ptr<SceneObject> DetachRoot(SceneObject* root);
  void AdoptRoot(std::unique_ptr<SceneObject> root);

 private:
  friend class SceneObject;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool loaded_ = false;
  bool awake_ = false;
};

}  // namespace hv
