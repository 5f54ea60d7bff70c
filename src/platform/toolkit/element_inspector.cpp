#include "platform/toolkit/element_inspector.h"

#include "platform/core/scene_object.h"
#include "platform/input/pointer_script.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"

namespace hv {
namespace {

SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.child_count(); ++i) {
    SceneObject* child = parent.child(i);
    if (!child->destroyed() && child->name() == name) return child;
  }
  return nullptr;
}

// Follows the path's segments from each root of `scene` with the first segment's name.
SceneObject* FindInScene(const Scene& scene, std::string_view path) {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (SceneObject* root : scene.root_objects()) {
    if (root->name() != first) continue;
    SceneObject* at = root;
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    while (at && !rest.empty()) {
      std::size_t next = rest.find('/');
      at = FindChild(*at, rest.substr(0, next));
      rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
    }
    if (at) return at;
  }
  return nullptr;
}

}  // namespace

SceneObject* ElementInspector::Find(std::string_view path) const {
  std::string_view scene_name;
  if (std::size_t colon = path.find(':'); colon != std::string_view::npos) {
    scene_name = path.substr(0, colon);
    path = path.substr(colon + 1);
  }
  if (path.empty()) return nullptr;
  for (Scene* scene : scenes_.loaded_scenes()) {
    if (!scene_name.empty() && scene->name() != scene_name) continue;
    if (SceneObject* found = FindInScene(*scene, path)) return found;
  }
  return nullptr;
}

bool ElementInspector::IsVisible(const SceneObject& object) {
  if (!object.active_in_hierarchy() || ElementGroup::EffectiveAlpha(object) <= 0) return false;
  const auto* graphic = object.GetComponent<Graphic>();
  return !graphic || graphic->color().a > 0;
}

bool ElementInspector::CanBePressed(const SceneObject& object) const {
  const Selectable* control = object.GetComponent<Button>();
  if (!control) control = object.GetComponent<Toggle>();
  if (!control || !control->IsInteractable()) return false;
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return false;
  // The element a tap at the centre reaches must be this control or inside it.
  for (SceneObject* o = HitTester::Raycast(scenes_, rect->screen_rect().center()); o;
       o = o->parent()) {
    if (o == &object) return true;
    if (o->GetComponent<Button>() || o->GetComponent<Toggle>()) return false;
  }
  return false;
}

std::optional<std::string> ElementInspector::TextOf(const SceneObject& object) {
  if (const Text* text = object.GetComponentInChildren<Text>(true)) return text->text();
  return std::nullopt;
}

std::string ElementInspector::PathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  if (const Scene* scene = object.scene()) path = scene->name() + ":" + path;
  return path;
}

bool ElementInspector::Tap(std::string_view path, PointerScript& pointer) const {
  SceneObject* object = Find(path);
  if (!object) return false;
  const auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return false;
  Vector2 centre = rect->screen_rect().center();
  pointer.Press(centre);
  pointer.Release();
  return true;
}

}  // namespace hv
