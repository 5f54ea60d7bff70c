/*
 * Holds a scene's root objects and passes scene-wide steps down to their trees. Roots made before
 * Awaken stay inactive, since a root counts as active only once the scene is awake. DestroyAll
 * marks the trees destroyed but leaves them in the list; CollectDestroyed later frees them.
 * DetachRoot and AdoptRoot move ownership out and in when an object is reparented.
 */
#include "platform/core/scene.h"

#include <algorithm>

namespace hv {

Scene::~Scene() { roots_.clear(); }

SceneObject* Scene::CreateRoot(std::string name, bool active) {
  auto root = std::make_unique<SceneObject>(std::move(name), this);
  root->active_self_ = active;
  SceneObject* raw = root.get();
  roots_.push_back(std::move(root));
  raw->RefreshHierarchy();
  return raw;
}

std::vector<SceneObject*> Scene::root_objects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) {
    if (!root->destroyed()) out.push_back(root.get());
  }
  return out;
}

namespace {
bool VisitTree(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
  // A destroyed object hides its whole subtree from the visitor.
  if (object.destroyed()) return false;
  if (visit(object)) return true;
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    if (VisitTree(*object.child(i), visit)) return true;
  }
  return false;
}
}  // namespace

bool Scene::Visit(const std::function<bool(SceneObject&)>& visit) const {
  for (const auto& root : roots_) {
    if (VisitTree(*root, visit)) return true;
  }
  return false;
}

void Scene::Awaken() {
  if (awake_) return;
  // Set before the loop because each root's ParentActive reads it; otherwise every refresh would
  // still come out inactive.
  awake_ = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshHierarchy();
}

void Scene::DestroyAll() {
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->Destroy();
}

void Scene::CollectDestroyed() {
  std::erase_if(roots_, [](const auto& r) { return r->destroyed(); });
  for (auto& root : roots_) root->CollectDestroyed();
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

// Runs no lifecycle hooks; SetParent refreshes the object afterwards.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
}

}  // namespace hv
