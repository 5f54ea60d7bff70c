#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/frame_loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_changes.h"
#include "platform/system/log.h"

namespace hv {

SceneObject::SceneObject(std::string name, Scene* scene)
    : Object(std::move(name)), scene_(scene), transform_(*this) {}

SceneObject::~SceneObject() {
  // Children and components go first so that none outlives the object it points to.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::CreateChild(std::string name, bool active) {
  auto child = std::make_unique<SceneObject>(std::move(name), scene_);
  child->parent_ = this;
  child->active_self_ = active;
  SceneObject* raw = child.get();
  children_.push_back(std::move(child));
  raw->RefreshHierarchy();
  return raw;
}

SceneObject* SceneObject::Instantiate(const std::function<void(SceneObject&)>& build,
                                      std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name), scene_);
  child->parent_ = this;
  // Keeps a SetActive call inside build from waking the half-made child. Whatever build adds
  // beneath it finds an inactive parent and stays inactive too, until the single refresh below
  // wakes the finished tree from the top.
  child->dormant_ = true;
  SceneObject* raw = child.get();
  children_.push_back(std::move(child));
  build(*raw);
  raw->dormant_ = false;
  raw->RefreshHierarchy();
  return raw;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void SceneObject::SetParent(SceneObject* new_parent) {
  if (new_parent == parent_) return;
  // Under itself or its own subtree the object would own its owner: the subtree would leave
  // the scene and never be freed.
  for (const SceneObject* up = new_parent; up; up = up->parent_) {
    if (up != this) continue;
    Log::Warning("SetParent: " + name() + " cannot go under " + new_parent->name() +
                 ": that would put it inside itself; it stays where it is");
    return;
  }
  std::unique_ptr<SceneObject> self =
      parent_ ? parent_->DetachChild(this) : (scene_ ? scene_->DetachRoot(this) : nullptr);
  if (!self) return;
  SceneChanges::Note();
  if (new_parent) {
    self->parent_ = new_parent;
    if (new_parent->scene_ != scene_) self->SetSceneRecursive(new_parent->scene_);
    new_parent->children_.push_back(std::move(self));
  } else if (scene_) {
    scene_->AdoptRoot(std::move(self));
  }
  RefreshHierarchy();
}

int SceneObject::sibling_index() const {
  // An object without a parent is looked up among its scene's roots, so scene_ must be set.
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  int current = sibling_index();
  if (current < 0) return;
  int last = static_cast<int>(siblings.size()) - 1;
  index = std::clamp(index, 0, last);
  if (index != current) SceneChanges::Note();
  auto owned = std::move(siblings[static_cast<std::size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(owned));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->destroyed()) continue;
    if (child->name() == name) return child.get();
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshHierarchy();
}

// Reads the parent's cached flag, so a parent must be refreshed before its children.
bool SceneObject::ParentActive() const {
  if (parent_) return parent_->active_in_hierarchy_;
  return scene_ && scene_->awake();
}

void SceneObject::RefreshHierarchy() {
  bool now = active_self_ && !dormant_ && !destroyed() && ParentActive();
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  SceneChanges::Note();
  // Indexes, not iterators: hooks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // On an inactive object the component waits for the refresh that activates it.
  if (active_in_hierarchy_) raw->Refresh();
}

void SceneObject::Destroy() {
  if (destroyed()) return;
  // Deactivation first (the subtree sees the object as gone), then the destruction hooks.
  bool was_self_active = active_self_;
  // Switching the flag off drives the ordinary deactivation path while destroyed() is still false.
  // It is restored without a refresh, so active_self() keeps its earlier value.
  active_self_ = false;
  RefreshHierarchy();
  active_self_ = was_self_active;
  DestroyTree();
  if (FrameLoop* loop = FrameLoop::CurrentOrNull()) loop->RequestCollect();
}

// Components go before children, and the object is marked only after its whole subtree.
void SceneObject::DestroyTree() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Destroy();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyTree();
  MarkDestroyed();
}

void SceneObject::CollectDestroyed() {
  // Erasing first frees whole destroyed subtrees, so the recursion enters only survivors.
  std::erase_if(children_, [](const auto& c) { return c->destroyed(); });
  for (auto& child : children_) child->CollectDestroyed();
  std::erase_if(components_, [](const auto& c) { return c->destroyed(); });
}

}  // namespace hv
