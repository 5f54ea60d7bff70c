/*
 * Answers questions about elements of the loaded scenes: finding one by path, naming it, and
 * telling whether it shows and whether a press would reach it. Press checks raycast the centre of
 * the element's rectangle and walk up from whatever was hit to see where the press ends. The
 * listing runs the same check against one prebuilt HitGrid, which is why the raycast is passed in
 * as a parameter. Tap only queues pointer events and does not consult those checks.
 */
#include "platform/toolkit/element_inspector.h"

#include <unordered_map>

#include "platform/core/scene_object.h"
#include "platform/input/pointer_script.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/hit_grid.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/raw_image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"

namespace hv {
namespace {

// Inactive children match too; among equal names the first in sibling order wins.
SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.child_count(); ++i) {
    SceneObject* child = parent.child(i);
    if (!child->destroyed() && child->name() == name) return child;
  }
  return nullptr;
}

// Follows the path's segments from each root of `scene` with the first segment's name.
SceneObject* FindInScene(const Scene& scene, std::string_view path) {
  // Without a slash the position is npos, and substr(0, npos) takes the whole path as the root's
  // name.
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (SceneObject* root : scene.root_objects()) {
    if (root->name() != first) continue;
    SceneObject* at = root;
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // For "Canvas/Panel/Ok" the rest shrinks from "Panel/Ok" to "Ok" to empty. A missing child
    // makes `at` null and ends the walk, after which the next root of the same name is tried.
    while (at && !rest.empty()) {
      std::size_t next = rest.find('/');
      at = FindChild(*at, rest.substr(0, next));
      rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
    }
    if (at) return at;
  }
  return nullptr;
}

// The handlers are interfaces mixed into components rather than components themselves, so a
// dynamic_cast across the object is what finds them.
template <class H>
bool HasActive(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (c->IsActiveAndEnabled() && dynamic_cast<const H*>(c.get())) return true;
  }
  return false;
}

bool HandlesPress(const SceneObject& o) {
  return HasActive<PointerDownHandler>(o) || HasActive<PointerClickHandler>(o);
}

// Where the input event system sends a press that hits `hit`.
const SceneObject* PressTargetFrom(const SceneObject* hit) {
  // The whole chain is searched for a down handler before any click handler is considered, so a
  // distant ancestor handling the down wins over a nearer one that handles only the click.
  for (const SceneObject* o = hit; o; o = o->parent()) {
    if (HasActive<PointerDownHandler>(*o)) return o;
  }
  for (const SceneObject* o = hit; o; o = o->parent()) {
    if (HasActive<PointerClickHandler>(*o)) return o;
  }
  return nullptr;
}

// Whether a press at the control's centre, which hits `hit`, reaches the control: the hit is
// the control or inside it, with no other control in between.
bool ControlReachedBy(const SceneObject& control, const SceneObject* hit) {
  for (const SceneObject* o = hit; o; o = o->parent()) {
    // This comparison must come first, since the control is itself a Button or Toggle and the next
    // test would end the walk on it. A hit on a button's label climbs to the button; a hit on a
    // toggle nested in it stops at the toggle.
    if (o == &control) return true;
    if (o->GetComponent<Button>() || o->GetComponent<Toggle>()) return false;
  }
  return false;
}

// Null when the object has neither a Button nor a Toggle, or when the one found is not
// interactable. A Button is preferred if both are present.
const Selectable* InteractableControl(const SceneObject& object) {
  const Selectable* control = object.GetComponent<Button>();
  if (!control) control = object.GetComponent<Toggle>();
  if (!control || !control->IsInteractable()) return nullptr;
  return control;
}

// CanBeTapped, with what a press at a point hits answered by `raycast`.
template <class Raycast>
bool TappableWith(const SceneObject& object, const Raycast& raycast) {
  const auto* rect = object.GetComponent<RectTransform>();
  // Any Selectable is judged as a control, so one that is neither Button nor Toggle is reported as
  // not tappable. The raycast runs last, once the cheaper conditions hold.
  if (object.GetComponent<Selectable>()) {
    return InteractableControl(object) && rect &&
           ControlReachedBy(object, raycast(rect->screen_rect().center()));
  }
  if (!object.active_in_hierarchy() || !HandlesPress(object) || !rect) return false;
  // The target must be this very object: when a descendant's handler takes the press, the answer
  // is false.
  return PressTargetFrom(raycast(rect->screen_rect().center())) == &object;
}

std::vector<SceneObject*> LiveChildren(const SceneObject& parent) {
  std::vector<SceneObject*> out;
  for (std::size_t i = 0; i < parent.child_count(); ++i) {
    SceneObject* child = parent.child(i);
    if (!child->destroyed()) out.push_back(child);
  }
  return out;
}

// A root has no parent, so its siblings are the scene's roots; an object with neither parent nor
// scene gets an empty list.
std::vector<SceneObject*> Siblings(const SceneObject& object) {
  if (object.parent()) return LiveChildren(*object.parent());
  if (object.scene()) return object.scene()->root_objects();
  return {};
}

// Path segments of `siblings`: the name, with "[i]" where another sibling has the same name.
std::vector<std::string> IndexedNames(const std::vector<SceneObject*>& siblings) {
  // The keys are views, not copies, so the names must stay alive and unchanged while both maps are
  // in use.
  std::unordered_map<std::string_view, int> total;
  for (const SceneObject* o : siblings) ++total[o->name()];
  std::unordered_map<std::string_view, int> seen;
  std::vector<std::string> names;
  names.reserve(siblings.size());
  for (const SceneObject* o : siblings) {
    // Counting first and numbering second lets even the first duplicate carry an index: Row,
    // Title, Row become "Row[0]", "Title", "Row[1]".
    int index = seen[o->name()]++;
    names.push_back(total[o->name()] > 1 ? o->name() + "[" + std::to_string(index) + "]"
                                         : o->name());
  }
  return names;
}

// Goes depth first in sibling order, testing each child's own text before anything below it. The
// object's own text is not looked at, inactive branches are skipped, and an empty string still
// counts as a found text.
std::optional<std::string> FirstVisibleTextBelow(const SceneObject& object) {
  for (const SceneObject* child : LiveChildren(object)) {
    if (!child->active_in_hierarchy()) continue;
    const Text* text = child->GetComponent<Text>();
    if (text && text->IsActiveAndEnabled() && ElementInspector::IsVisible(*child)) {
      return text->text();
    }
    if (auto below = FirstVisibleTextBelow(*child)) return below;
  }
  return std::nullopt;
}

void CollectVisible(const ElementInspector& inspector, const HitGrid& hits, SceneObject& object,
                    const std::string& path, int depth,
                    std::vector<ElementInspector::ElementInfo>& out) {
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  float opacity = ElementGroup::EffectiveAlpha(object);
  if (opacity <= 0) return;  // nothing below shows either
  // Depth grows only beneath a listed element. Under a panel listed at depth 0, an unlisted holder
  // passes on depth 1, so its label is listed at 1 rather than 2.
  int child_depth = depth;
  if (object.GetComponent<RectTransform>() && ElementInspector::IsVisible(object)) {
    ElementInspector::ElementInfo info;
    info.object = &object;
    info.depth = depth;
    info.path = path;
    info.kind = ElementInspector::KindOf(object);
    info.text = inspector.TextShownBy(object);
    info.opacity = opacity;
    info.pressable =
        TappableWith(object, [&hits](Vector2 point) { return hits.Raycast(point); });
    out.push_back(std::move(info));
    child_depth = depth + 1;
  }
  std::vector<SceneObject*> children = LiveChildren(object);
  // Names are worked out once per sibling list and the path is extended on the way down, which
  // spares a call to IndexedPathOf for each element.
  std::vector<std::string> names = IndexedNames(children);
  for (std::size_t i = 0; i < children.size(); ++i) {
    CollectVisible(inspector, hits, *children[i], path + "/" + names[i], child_depth, out);
  }
}

}  // namespace

std::vector<ElementInspector::ElementInfo> ElementInspector::VisibleElements() const {
  std::vector<ElementInfo> out;
  // One grid for the whole listing: a raycast per element would make it quadratic.
  const HitGrid hits(scenes_);
  for (Scene* scene : scenes_.loaded_scenes()) {
    std::vector<SceneObject*> roots = scene->root_objects();
    std::vector<std::string> names = IndexedNames(roots);
    for (std::size_t i = 0; i < roots.size(); ++i) {
      CollectVisible(*this, hits, *roots[i], scene->name() + ":" + names[i], 0, out);
    }
  }
  return out;
}

// Climbs from the object to its root, putting each segment in front of the path. The sibling names
// are rebuilt at every level, so the cost grows with the number of siblings along the way.
std::string ElementInspector::IndexedPathOf(const SceneObject& object) {
  std::string path;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    std::vector<SceneObject*> siblings = Siblings(*o);
    std::vector<std::string> names = IndexedNames(siblings);
    // The plain name stands when the object is not in its sibling list, as for a destroyed child
    // or an object with neither parent nor scene.
    std::string segment = o->name();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == o) segment = names[i];
    }
    path = path.empty() ? segment : segment + "/" + path;
  }
  if (const Scene* scene = object.scene()) path = scene->name() + ":" + path;
  return path;
}

// The order of the tests decides: an object with both a Button and an Image is a "Button". Graphic
// comes last because it would also match the more specific kinds.
std::string_view ElementInspector::KindOf(const SceneObject& object) {
  if (object.GetComponent<Button>()) return "Button";
  if (object.GetComponent<Toggle>()) return "Toggle";
  if (object.GetComponent<ScrollView>()) return "ScrollView";
  if (object.GetComponent<Text>()) return "Text";
  if (object.GetComponent<Image>()) return "Image";
  if (object.GetComponent<RawImage>()) return "RawImage";
  if (const auto* graphic = object.GetComponent<Graphic>()) return graphic->kind();
  return "Element";
}

std::optional<std::string> ElementInspector::TextShownBy(const SceneObject& object) const {
  // The object's own text is returned without a visibility check; only the label search below
  // considers what is visible.
  if (const Text* text = object.GetComponent<Text>()) return text->text();
  if (HandlesPress(object)) return FirstVisibleTextBelow(object);
  return std::nullopt;
}

bool ElementInspector::CanBeTapped(const SceneObject& object) const {
  return TappableWith(object, [this](Vector2 point) { return HitTester::Raycast(scenes_, point); });
}

SceneObject* ElementInspector::Find(std::string_view path) const {
  std::string_view scene_name;
  // "Header:Canvas/Title" splits at the first colon into scene "Header" and path "Canvas/Title".
  // An empty scene name, as in ":Canvas", restricts nothing.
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
  // An object without a graphic counts as visible, so plain containers qualify. Size, clipping and
  // being covered play no part here.
  return !graphic || graphic->color().a > 0;
}

// Unlike CanBeTapped, this is false for an element that is not a Button or Toggle, even if it
// handles presses itself.
bool ElementInspector::CanBePressed(const SceneObject& object) const {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!InteractableControl(object) || !rect) return false;
  return ControlReachedBy(object, HitTester::Raycast(scenes_, rect->screen_rect().center()));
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
  // True means that the press and release were queued, not that the element received them.
  return true;
}

}  // namespace hv
