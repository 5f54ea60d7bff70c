#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace hv {

class Scene;

// A node of a scene tree: ordered children, an active flag, a transform, a layer and
// components. Objects are made through Scene::CreateRoot or CreateChild and owned by their
// parent (or scene); Destroy() takes one out of the run at once and frees it at the frame's end.
class SceneObject : public Object {
  HV_KIND(SceneObject)

 public:
  SceneObject(std::string name, Scene* scene);
  ~SceneObject() override;

  // A new child, last among its siblings. Made inactive when `active` is false.
  SceneObject* CreateChild(std::string name, bool active = true);
  // Runs `build` on a new child with the lifecycle held back until the whole tree is made,
  // then brings it to life: the way copies of templates are made.
  SceneObject* Instantiate(const std::function<void(SceneObject&)>& build, std::string name);

  Scene* scene() const { return scene_; }
  SceneObject* parent() const { return parent_; }
  std::size_t child_count() const { return children_.size(); }
  SceneObject* child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  // Moves this object under `new_parent` (nullptr: a root of its scene), last among siblings.
  // Refused, with a warning, when `new_parent` is this object or lies inside it.
  void SetParent(SceneObject* new_parent);
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // First descendant (depth first) with that name, or nullptr.
  SceneObject* FindDescendant(std::string_view name) const;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  const std::string& layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }

  // Survives a scene load that replaces the loaded scenes.
  bool persistent() const { return persistent_; }
  void MarkPersistent() { persistent_ = true; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
  }
  // This object first, then descendants depth first. Inactive objects only on request.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (child->destroyed()) continue;
      if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Takes the object and its subtree out of the run: deactivated and destroyed now, freed
  // when the engine next collects.
  void Destroy();

 private:
  friend class Scene;
  friend class Component;
  friend class FrameLoop;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) {
      if (!child->destroyed()) child->CollectInChildren<T>(out, include_inactive);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  bool ParentActive() const;
  // Recomputes active-in-hierarchy for this subtree and runs the lifecycle hooks it implies.
  void RefreshHierarchy();
  void DestroyTree();
  // Frees destroyed children; returns whether anything was freed.
  void CollectDestroyed();
  std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
  void SetSceneRecursive(Scene* scene);

  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::string layer_ = "Default";
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dormant_ = false;  // lifecycle held back while a tree is being built
  bool persistent_ = false;
};

}  // namespace hv
