#include "platform/toolkit/accessibility_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_changes.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_script.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/accessible_label.h"
#include "platform/toolkit/accessible_world_object.h"
#include "platform/toolkit/announcements.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/hit_grid.h"
#include "platform/toolkit/hit_tester.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/shown_changes.h"
#include "platform/toolkit/text.h"
#include "platform/toolkit/toggle.h"

namespace hv {
namespace {

template <class T>
const T* Active(const SceneObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->IsActiveAndEnabled() ? c : nullptr;
}

bool Shows(const SceneObject& object) {
  const auto* graphic = object.GetComponent<Graphic>();
  return !graphic || graphic->color().a > 0;
}

// The texts a control shows, in drawing order, joined as a screen reader would read them.
void TextsBelow(const SceneObject& object, std::string& out) {
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    const SceneObject& child = *object.child(i);
    if (child.destroyed() || !child.active_in_hierarchy()) continue;
    if (const auto* group = Active<ElementGroup>(child); group && group->alpha() <= 0) continue;
    const Text* text = Active<Text>(child);
    if (text && !text->text().empty() && text->color().a > 0) {
      if (!out.empty()) out += ", ";
      out += text->text();
    }
    TextsBelow(child, out);
  }
}

// The last button below `object`, in drawing order, that goes back and can be pressed.
void LastBack(SceneObject& object, Button*& back) {
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  if (const auto* group = Active<ElementGroup>(object); group && group->alpha() <= 0) return;
  const AccessibleLabel* label = Active<AccessibleLabel>(object);
  auto* button = object.GetComponent<Button>();
  if (label && label->goes_back() && button && button->IsInteractable()) back = button;
  for (std::size_t i = 0; i < object.child_count(); ++i) LastBack(*object.child(i), back);
}

std::string FirstTextBelow(const SceneObject& object) {
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    const SceneObject& child = *object.child(i);
    if (child.destroyed() || !child.active_in_hierarchy()) continue;
    const Text* text = Active<Text>(child);
    if (text && !text->text().empty() && text->color().a > 0) return text->text();
    if (std::string below = FirstTextBelow(child); !below.empty()) return below;
  }
  return {};
}

}  // namespace

bool AccessibilityTree::Update(const SceneManager& scenes) {
  if (walked_once_ && scene_changes_ == SceneChanges::count() &&
      shown_changes_ == ShownChanges::count()) {
    return false;
  }
  walked_once_ = true;
  scene_changes_ = SceneChanges::count();
  shown_changes_ = ShownChanges::count();
  walked_.clear();
  walked_objects_.clear();
  roots_.clear();
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) {
    roots_.push_back(root);
    Visit(*root, 1.0f, -1, 0);
  }
  DropCovered(scenes);
  AccessibleWorldObject::AppendTo(scenes, walked_);
  for (const SceneObject* object : walked_live_) {
    if (std::find(live_.begin(), live_.end(), object) != live_.end()) continue;
    const AccessibleLabel* label = Active<AccessibleLabel>(*object);
    std::string said = label ? label->name() : std::string();
    if (said.empty()) said = FirstTextBelow(*object);
    Announcements::Say(std::move(said));
  }
  live_.swap(walked_live_);
  walked_live_.clear();
  if (walked_ == nodes_) return false;
  nodes_.swap(walked_);
  ++version_;
  return true;
}

void AccessibilityTree::Visit(const SceneObject& object, float alpha, int parent, int depth) {
  if (object.destroyed() || !object.active_in_hierarchy()) return;
  if (const auto* group = Active<ElementGroup>(object)) alpha *= group->alpha();
  if (alpha <= 0) return;  // nothing below shows either
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect && Shows(object)) {
    const AccessibleLabel* label = Active<AccessibleLabel>(object);
    const auto* button = Active<Button>(object);
    const auto* toggle = Active<Toggle>(object);
    const Selectable* control = button ? static_cast<const Selectable*>(button) : toggle;
    using LabelRole = AccessibleLabel::Role;
    const LabelRole asked = label ? label->role() : LabelRole::kAuto;
    if (asked == LabelRole::kHidden) return;
    if (label && label->live()) walked_live_.push_back(&object);
    Node node;
    node.box = rect->screen_rect();
    node.parent = parent;
    node.depth = depth;
    if (label) node.name = label->name();
    bool listed = true;
    if (asked == LabelRole::kButton || (asked == LabelRole::kAuto && control)) {
      node.role = Role::kButton;
      if (node.name.empty()) TextsBelow(object, node.name);
      node.disabled = control && !control->IsInteractable();
      if (toggle && toggle->is_on()) (toggle->group() ? node.selected : node.pressed) = true;
      if (label && label->selected()) node.selected = true;
      walked_.push_back(std::move(node));
      walked_objects_.push_back(&object);
      return;  // what a control holds is its name
    }
    switch (asked) {
      case LabelRole::kHeading:
        node.role = Role::kHeading;
        break;
      case LabelRole::kDialog:
        node.role = Role::kDialog;
        break;
      case LabelRole::kList:
        node.role = Role::kList;
        break;
      case LabelRole::kImage:
        node.role = Role::kImage;
        break;
      case LabelRole::kText:
        node.role = Role::kText;
        break;
      case LabelRole::kAuto:
      case LabelRole::kButton:
      case LabelRole::kHidden:
        if (Active<ScrollView>(object)) {
          node.role = Role::kList;
        } else if (Active<Image>(object) && !node.name.empty()) {
          node.role = Role::kImage;
        } else {
          node.role = Role::kText;
          listed = false;
        }
        break;
    }
    if (node.role == Role::kHeading || node.role == Role::kText) {
      if (const Text* text = Active<Text>(object); text && node.name.empty()) {
        node.name = text->text();
      }
      listed = !node.name.empty();
    }
    if (listed) {
      const bool holds = node.role == Role::kList || node.role == Role::kDialog;
      walked_.push_back(std::move(node));
      walked_objects_.push_back(&object);
      if (holds) {
        parent = static_cast<int>(walked_.size()) - 1;
        ++depth;
      }
    }
  }
  for (std::size_t i = 0; i < object.child_count(); ++i) {
    Visit(*object.child(i), alpha, parent, depth);
  }
}

void AccessibilityTree::DropCovered(const SceneManager& scenes) {
  if (walked_.empty()) return;
  const HitGrid hits(scenes);
  // Whether `above` is drawn after `below`: by their roots' order, else by the sibling order
  // where their branches part.
  auto drawn_after = [this](const SceneObject* above, const SceneObject* below) {
    std::vector<const SceneObject*> a_path, b_path;
    for (const SceneObject* o = above; o; o = o->parent()) a_path.push_back(o);
    for (const SceneObject* o = below; o; o = o->parent()) b_path.push_back(o);
    if (a_path.back() != b_path.back()) {
      const auto a_root = std::find(roots_.begin(), roots_.end(), a_path.back());
      const auto b_root = std::find(roots_.begin(), roots_.end(), b_path.back());
      return a_root > b_root;
    }
    auto a = a_path.rbegin(), b = b_path.rbegin();
    while (a != a_path.rend() && b != b_path.rend() && *a == *b) ++a, ++b;
    // One holds the other: a holder is drawn under what it holds.
    if (a == a_path.rend() || b == b_path.rend()) return false;
    return (*a)->sibling_index() > (*b)->sibling_index();
  };
  std::vector<int> kept_index(walked_.size(), -1);
  std::vector<Node> kept;
  kept.reserve(walked_.size());
  for (std::size_t i = 0; i < walked_.size(); ++i) {
    const SceneObject* hit = hits.Raycast(walked_[i].box.center());
    if (hit && drawn_after(hit, walked_objects_[i])) continue;
    Node node = std::move(walked_[i]);
    if (node.parent >= 0) {
      // A list or dialog that is covered takes what it holds out of the tree with it.
      node.parent = kept_index[static_cast<std::size_t>(node.parent)];
      if (node.parent < 0) continue;
      node.depth = kept[static_cast<std::size_t>(node.parent)].depth + 1;
    } else {
      node.depth = 0;
    }
    kept_index[i] = static_cast<int>(kept.size());
    kept.push_back(std::move(node));
  }
  walked_.swap(kept);
}

bool AccessibilityTree::Activate(std::size_t index, PointerScript& pointer) const {
  if (index >= nodes_.size()) return false;
  const Node& node = nodes_[index];
  if (node.role != Role::kButton || node.disabled) return false;
  pointer.Press(node.box.center());
  pointer.Release();
  return true;
}

bool AccessibilityTree::PressBack(const SceneManager& scenes) {
  Button* back = nullptr;
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) LastBack(*root, back);
  return back && back->Press();
}

std::string_view AccessibilityTree::RoleName(Role role) {
  switch (role) {
    case Role::kButton:
      return "button";
    case Role::kHeading:
      return "heading";
    case Role::kText:
      return "text";
    case Role::kList:
      return "list";
    case Role::kDialog:
      return "dialog";
    case Role::kImage:
      return "image";
  }
  return "text";
}

std::string AccessibilityTree::ToText() const {
  auto whole = [](float v) { return std::to_string(std::lround(v)); };
  std::string out;
  for (const Node& node : nodes_) {
    out.append(2 * static_cast<std::size_t>(node.depth), ' ');
    out += RoleName(node.role);
    out += " \"";
    for (char c : node.name) {
      if (c == '"' || c == '\\') out += '\\';
      out += c == '\n' ? ' ' : c;
    }
    out += '"';
    if (node.pressed) out += " pressed";
    if (node.selected) out += " selected";
    if (node.disabled) out += " disabled";
    out += " at " + whole(node.box.x) + "," + whole(node.box.y) + " " + whole(node.box.width) +
           "x" + whole(node.box.height) + "\n";
  }
  return out;
}

}  // namespace hv
