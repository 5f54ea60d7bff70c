#include "platform/toolkit/accessible_world_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/shown_changes.h"

namespace hv {
namespace {

// Half the size of the collider's box, in its object's space.
Vector3 HalfExtents(const Collider& collider) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->size() * 0.5f;
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const float r = sphere->radius();
    return {r, r, r};
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const float r = capsule->radius();
    return {r, std::max(r, capsule->height() / 2), r};
  }
  return {0.5f, 0.5f, 0.5f};
}

// How many are active: the tree walks the scenes for them only when some are.
int& ActiveCount() {
  static int count = 0;
  return count;
}

bool MovedFar(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return true;
  if (!a) return false;
  const float tolerance = AccessibleWorldObject::kMoveTolerance;
  return std::fabs(a->x - b->x) > tolerance || std::fabs(a->y - b->y) > tolerance ||
         std::fabs(a->width - b->width) > tolerance || std::fabs(a->height - b->height) > tolerance;
}

// Whether a dialog already read lies over `centre` (a game's panel over its board, the list
// of places): the visitor cannot reach what it hides.
bool UnderADialog(const std::vector<AccessibilityTree::Node>& nodes, Vector2 centre) {
  return std::any_of(nodes.begin(), nodes.end(), [centre](const AccessibilityTree::Node& node) {
    return node.role == AccessibilityTree::Role::kDialog && node.box.Contains(centre);
  });
}

}  // namespace

void AccessibleWorldObject::SetName(std::string name) {
  if (name == name_ && !name_source_) return;
  name_ = std::move(name);
  name_source_ = nullptr;
  ShownChanges::Note();
}

void AccessibleWorldObject::SetNameSource(std::function<std::string()> source) {
  name_source_ = std::move(source);
  ShownChanges::Note();
}

void AccessibleWorldObject::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  ShownChanges::Note();
}

std::optional<Rect> AccessibleWorldObject::ScreenBox() const {
  const auto* collider = scene_object().GetComponent<Collider>();
  const Camera* camera = Camera::Main();
  if (!collider || !camera) return std::nullopt;
  const Vector3 half = HalfExtents(*collider);
  const Transform& transform = scene_object().transform();
  Vector2 low{0, 0}, high{0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local = collider->center() + Vector3{(corner & 1) ? half.x : -half.x,
                                                       (corner & 2) ? half.y : -half.y,
                                                       (corner & 4) ? half.z : -half.z};
    const Vector3 shown = camera->WorldToScreenPoint(transform.TransformPoint(local));
    if (shown.z <= 0) return std::nullopt;
    const Vector2 at{shown.x, shown.y};
    low = corner == 0 ? at : Vector2{std::min(low.x, at.x), std::min(low.y, at.y)};
    high = corner == 0 ? at : Vector2{std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<AccessibilityTree::Node> AccessibleWorldObject::Shown(
    const SceneManager& scenes, const std::vector<AccessibilityTree::Node>& interface) {
  std::vector<AccessibilityTree::Node> nodes;
  if (ActiveCount() == 0) return nodes;
  const Rect screen{0, 0, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height())};
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) {
    if (root->destroyed() || !root->active_in_hierarchy()) continue;
    for (const AccessibleWorldObject* object :
         root->GetComponentsInChildren<AccessibleWorldObject>()) {
      if (!object->IsActiveAndEnabled()) continue;
      const std::optional<Rect> box = object->ScreenBox();
      if (!box || !screen.Contains(box->center())) continue;
      if (UnderADialog(interface, box->center())) continue;
      AccessibilityTree::Node node;
      node.role = AccessibilityTree::Role::kButton;
      node.name = object->name();
      node.pressed = object->pressed();
      node.box = *box;
      nodes.push_back(std::move(node));
    }
  }
  return nodes;
}

void AccessibleWorldObject::OnActivate() {
  ++ActiveCount();
  noted_box_ = ScreenBox();
  ShownChanges::Note();
}

void AccessibleWorldObject::OnDeactivate() {
  --ActiveCount();
  ShownChanges::Note();
}

void AccessibleWorldObject::OnLateFrame() {
  std::optional<Rect> box = ScreenBox();
  if (!MovedFar(box, noted_box_)) return;
  noted_box_ = box;
  ShownChanges::Note();
}

}  // namespace hv
