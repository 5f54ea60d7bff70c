#include "platform/toolkit/accessibility_tree.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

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

// The components of one element that the tree reads, found in one pass: the first of each kind,
// as GetComponent finds it. What kinds a component is, is asked once per class.
struct Parts {
  const RectTransform* rect = nullptr;
  const Graphic* graphic = nullptr;
  bool hit_graphic = false;        // a graphic turned on that takes taps
  bool lets_taps_through = false;  // a group turned on that does not block them
  bool holds_back = false;         // a group turned on that makes what it holds unpressable
  const ElementGroup* group = nullptr;
  const AccessibleLabel* label = nullptr;
  const Button* button = nullptr;
  const Toggle* toggle = nullptr;
  const ScrollView* scroll = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
};

enum Kind : unsigned {
  kRect = 1,
  kGraphic = 2,
  kGroup = 4,
  kLabel = 8,
  kButton = 16,
  kToggle = 32,
  kScroll = 64,
  kImage = 128,
  kText = 256,
};

unsigned KindsOf(const Component& c) {
  unsigned kinds = 0;
  if (dynamic_cast<const RectTransform*>(&c)) kinds |= kRect;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= kGraphic;
  if (dynamic_cast<const ElementGroup*>(&c)) kinds |= kGroup;
  if (dynamic_cast<const AccessibleLabel*>(&c)) kinds |= kLabel;
  if (dynamic_cast<const Button*>(&c)) kinds |= kButton;
  if (dynamic_cast<const Toggle*>(&c)) kinds |= kToggle;
  if (dynamic_cast<const ScrollView*>(&c)) kinds |= kScroll;
  if (dynamic_cast<const Image*>(&c)) kinds |= kImage;
  if (dynamic_cast<const Text*>(&c)) kinds |= kText;
  return kinds;
}

template <class T>
void First(const T*& slot, const Component& c) {
  if (!slot) slot = static_cast<const T*>(&c);
}

// The cell of `count` from `origin`, each `size` wide, that holds `v`; the end ones hold what lies
// beyond them.
int CellOf(float v, float origin, float size, int count) {
  const float at = std::floor((v - origin) / size);
  if (!(at >= 0)) return 0;  // below, or not a number
  return at >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(at);
}

// For sorting: a coordinate that is not a number counts as the lowest.
float Ordered(float v) { return std::isnan(v) ? -INFINITY : v; }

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

bool AccessibilityTree::Stale() const {
  return !walked_once_ || scene_changes_ != SceneChanges::count() ||
         shown_changes_ != ShownChanges::count();
}

void AccessibilityTree::BeginWalk() {
  walked_once_ = true;
  walk_begun_ = true;
  scene_changes_ = SceneChanges::count();
  shown_changes_ = ShownChanges::count();
  walked_.clear();
  walked_objects_.clear();
  targets_.clear();
  walked_live_.clear();
  levels_.clear();
  clips_.clear();
}

bool AccessibilityTree::Update(const SceneManager& scenes) {
  // A walk made along the frame's is finished if it ran to its end and nothing moved since.
  if (walk_begun_ && levels_.empty() && !Stale()) return FinishWalk(scenes);
  if (!walk_begun_ && !Stale()) return false;
  BeginWalk();
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) Walk(*root);
  return FinishWalk(scenes);
}

void AccessibilityTree::Walk(const SceneObject& object) {
  if (Enter(object)) {
    for (std::size_t i = 0; i < object.child_count(); ++i) Walk(*object.child(i));
  }
  Leave();
}

bool AccessibilityTree::FinishWalk(const SceneManager& scenes) {
  walk_begun_ = false;
  // The games' 3D objects lie under the whole interface; only a dialog over them hides them.
  for (Node& node : AccessibleWorldObject::Shown(scenes, walked_)) Append(std::move(node), nullptr);
  KeepUncovered();
  SortForReading();
  LinkDescriptions();
  for (const SceneObject* object : walked_live_) {
    if (std::find(live_.begin(), live_.end(), object) != live_.end()) continue;
    const AccessibleLabel* label = Active<AccessibleLabel>(*object);
    std::string said = label ? label->name() : std::string();
    if (said.empty()) said = FirstTextBelow(*object);
    Announcements::Say(std::move(said));
  }
  live_.swap(walked_live_);
  walked_live_.clear();
  objects_.clear();
  for (const Walked& walked : walked_objects_) objects_.push_back(walked.object);
  if (walked_ == nodes_) return false;
  nodes_.swap(walked_);
  ++version_;
  return true;
}

unsigned AccessibilityTree::KindsOf(const Component& component) {
  // Open addressing on the class's identity: a walk asks this of every component shown.
  const std::type_info* type = &typeid(component);
  if (kinds_.empty()) kinds_.resize(256);
  const std::size_t mask = kinds_.size() - 1;
  for (std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) & mask;;
       at = (at + 1) & mask) {
    auto& [known, kinds] = kinds_[at];
    if (known == type) return kinds;
    if (known) continue;
    if (2 * ++known_kinds_ > kinds_.size()) {
      // Too full to stay quick: start again twice as large, and ask once more.
      kinds_.assign(2 * kinds_.size(), {});
      known_kinds_ = 0;
      return KindsOf(component);
    }
    known = type;
    kinds = hv::KindsOf(component);
    return kinds;
  }
}

bool AccessibilityTree::Enter(const SceneObject& object) {
  levels_.push_back({levels_.empty() ? Path{} : levels_.back().below});
  Path& path = levels_.back().below;
  if (object.destroyed() || !object.active_in_hierarchy()) return false;
  Parts parts;
  for (const auto& owned : object.components()) {
    const Component& c = *owned;
    if (c.destroyed()) continue;
    const unsigned kinds = KindsOf(c);
    if (kinds == 0) continue;
    if (kinds & kRect) First(parts.rect, c);
    if (kinds & kGraphic) {
      First(parts.graphic, c);
      const auto& graphic = static_cast<const Graphic&>(c);
      if (graphic.IsActiveAndEnabled() && graphic.raycast_target()) parts.hit_graphic = true;
    }
    if (kinds & kGroup) {
      First(parts.group, c);
      const auto& group = static_cast<const ElementGroup&>(c);
      if (c.enabled() && !group.blocks_hits()) parts.lets_taps_through = true;
      if (c.enabled() && !group.interactable()) parts.holds_back = true;
    }
    if (kinds & kLabel) First(parts.label, c);
    if (kinds & kButton) First(parts.button, c);
    if (kinds & kToggle) First(parts.toggle, c);
    if (kinds & kScroll) First(parts.scroll, c);
    if (kinds & kImage) First(parts.image, c);
    if (kinds & kText) First(parts.text, c);
  }
  // Below a group that lets taps through nothing takes one (a closed panel's rows).
  if (parts.lets_taps_through) path.hit = false;
  if (parts.holds_back) path.interactable = false;
  if (!path.reading && !path.hit) return false;
  auto active = [](const auto* c) { return c && c->IsActiveAndEnabled() ? c : nullptr; };
  const RectTransform* rect = parts.rect;
  const Graphic* graphic = parts.graphic;
  Rect screen;
  if (rect && (path.reading || parts.hit_graphic)) {
    screen = rect->screen_rect();
    // What a scroll view holds takes taps only inside its viewport, the nearest first, as the
    // hit test clips it.
    Rect hit_rect = screen;
    bool inside = true;
    for (int up = path.clip; up >= 0 && inside; up = clips_[static_cast<std::size_t>(up)].outer) {
      const Rect& v = clips_[static_cast<std::size_t>(up)].viewport;
      const float x0 = std::max(hit_rect.x, v.x), y0 = std::max(hit_rect.y, v.y);
      const float x1 = std::min(hit_rect.x + hit_rect.width, v.x + v.width);
      const float y1 = std::min(hit_rect.y + hit_rect.height, v.y + v.height);
      inside = !(x1 <= x0 || y1 <= y0);
      hit_rect = {x0, y0, x1 - x0, y1 - y0};
    }
    if (path.hit && parts.hit_graphic && inside) targets_.push_back(hit_rect);
  }
  if (path.reading) {
    if (const auto* group = active(parts.group)) path.alpha *= group->alpha();
    path.reading = path.alpha > 0;  // nothing below shows either
  }
  if (path.reading && rect && (!graphic || graphic->color().a > 0)) {
    const AccessibleLabel* label = active(parts.label);
    const auto* button = active(parts.button);
    const auto* toggle = active(parts.toggle);
    const Selectable* control = button ? static_cast<const Selectable*>(button) : toggle;
    using LabelRole = AccessibleLabel::Role;
    const LabelRole asked = label ? label->role() : LabelRole::kAuto;
    if (label && asked != LabelRole::kHidden && label->live()) walked_live_.push_back(&object);
    Node node;
    node.box = screen;
    node.parent = path.parent;
    node.depth = path.depth;
    bool listed = true;
    if (asked == LabelRole::kHidden) {
      listed = false;
      path.reading = false;
    } else if (asked == LabelRole::kButton || (asked == LabelRole::kAuto && control)) {
      node.role = Role::kButton;
      // As Selectable::IsInteractable, with the groups above already known.
      node.disabled = control && !(control->interactable() && path.interactable);
      if (toggle && toggle->is_on()) (toggle->group() ? node.selected : node.pressed) = true;
      if (label && label->selected()) node.selected = true;
      path.reading = false;  // what a control holds is its name
    } else {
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
          if (active(parts.scroll)) {
            node.role = Role::kList;
          } else if (active(parts.image) && label && !label->name().empty()) {
            node.role = Role::kImage;
          } else {
            node.role = Role::kText;
            // An unlabelled element that shows no text of its own is not read.
            const Text* text = active(parts.text);
            listed = (label && !label->name().empty()) || (text && !text->text().empty());
          }
          break;
      }
    }
    if (listed) {
      levels_.back().made = static_cast<long>(walked_.size());
      Append(std::move(node), &object, label ? label->described_by() : nullptr);
      if (walked_.back().role == Role::kList || walked_.back().role == Role::kDialog) {
        path.parent = static_cast<int>(walked_.size()) - 1;
        ++path.depth;
      }
    }
  }
  if (const ScrollView* scroll = active(parts.scroll); scroll && scroll->viewport()) {
    clips_.push_back({scroll->viewport()->screen_rect(), path.clip});
    path.clip = static_cast<int>(clips_.size()) - 1;
    levels_.back().clipped = true;
  }
  return true;
}

void AccessibilityTree::Leave() {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.clipped) clips_.pop_back();
  if (level.made < 0) return;
  const auto made = static_cast<std::size_t>(level.made);
  if (made + 1 == walked_.size() && walked_.back().role == Role::kList) {
    // A list with nothing in it has nothing to read (a scroller whose screen is hidden).
    walked_.pop_back();
    walked_objects_.pop_back();
    return;
  }
  walked_objects_[made].covers_from = targets_.size();
}

void AccessibilityTree::Append(Node node, const SceneObject* object,
                               const SceneObject* described_by) {
  walked_.push_back(std::move(node));
  walked_objects_.push_back({object, targets_.size(), described_by});
}

std::vector<bool> AccessibilityTree::Covered() const {
  std::vector<bool> covered(walked_.size(), false);
  if (walked_.empty()) return covered;
  // A node is hidden where an element drawn after its own subtree takes a tap at its centre.
  // Sweeping from the top of the drawing down, each node is asked about the elements above it
  // only, kept in a coarse grid over the nodes' centres; the nearest above are tried first.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Node& node : walked_) {
    const Vector2 c = node.box.center();
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  constexpr float kCell = 128;
  constexpr int kMaxCells = 64;
  const bool any = x0 <= x1;
  auto count = [&](float extent) { return any ? CellOf(extent, 0, kCell, kMaxCells) + 1 : 1; };
  const int columns = count(x1 - x0), rows = count(y1 - y0);
  const float cell_w = any ? std::max((x1 - x0) / static_cast<float>(columns), 1.0f) : 1;
  const float cell_h = any ? std::max((y1 - y0) / static_cast<float>(rows), 1.0f) : 1;
  auto column = [&](float x) { return CellOf(x, x0, cell_w, columns); };
  auto row = [&](float y) { return CellOf(y, y0, cell_h, rows); };
  std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(columns * rows));
  std::vector<std::uint32_t> everywhere;  // rectangles that are not finite

  std::vector<std::size_t> order(walked_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return walked_objects_[a].covers_from > walked_objects_[b].covers_from;
  });
  std::size_t added_from = targets_.size();
  auto hides = [&](const std::vector<std::uint32_t>& list, Vector2 p) {
    // Added from the top down: the back holds the elements drawn nearest above.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (targets_[*it].Contains(p)) return true;
    }
    return false;
  };
  for (std::size_t i : order) {
    for (; added_from > walked_objects_[i].covers_from; --added_from) {
      const auto index = static_cast<std::uint32_t>(added_from - 1);
      const Rect& r = targets_[index];
      if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.x + r.width) ||
          !std::isfinite(r.y + r.height)) {
        everywhere.push_back(index);
        continue;
      }
      const int last_row = row(r.y + r.height), last_column = column(r.x + r.width);
      for (int y = row(r.y); y <= last_row; ++y) {
        for (int x = column(r.x); x <= last_column; ++x) {
          cells[static_cast<std::size_t>(y * columns + x)].push_back(index);
        }
      }
    }
    const Vector2 p = walked_[i].box.center();
    if (std::isnan(p.x) || std::isnan(p.y)) continue;  // no tap lands there
    covered[i] = hides(cells[static_cast<std::size_t>(row(p.y) * columns + column(p.x))], p) ||
                 hides(everywhere, p);
  }
  return covered;
}

void AccessibilityTree::KeepUncovered() {
  const std::vector<bool> covered = Covered();
  std::vector<int> kept_index(walked_.size(), -1);
  std::vector<Node> kept;
  std::vector<Walked> kept_objects;
  kept.reserve(walked_.size());
  for (std::size_t i = 0; i < walked_.size(); ++i) {
    if (covered[i]) continue;
    Node node = std::move(walked_[i]);
    if (node.parent >= 0) {
      // A list or dialog that is covered takes what it holds out of the tree with it.
      node.parent = kept_index[static_cast<std::size_t>(node.parent)];
      if (node.parent < 0) continue;
      node.depth = kept[static_cast<std::size_t>(node.parent)].depth + 1;
    } else {
      node.depth = 0;
    }
    // A node made with its name (not from an element's texts) keeps it.
    if (const SceneObject* object = walked_objects_[i].object; object && node.name.empty()) {
      if (const AccessibleLabel* label = Active<AccessibleLabel>(*object))
        node.name = label->name();
      if (node.name.empty()) {
        if (node.role == Role::kButton) {
          TextsBelow(*object, node.name);
        } else if (node.role == Role::kHeading || node.role == Role::kText) {
          if (const Text* text = Active<Text>(*object)) node.name = text->text();
        }
      }
    }
    if (node.name.empty() && (node.role == Role::kHeading || node.role == Role::kText)) {
      continue;  // a text with nothing to read; it holds nothing
    }
    kept_index[i] = static_cast<int>(kept.size());
    kept.push_back(std::move(node));
    kept_objects.push_back(walked_objects_[i]);
  }
  walked_.swap(kept);
  walked_objects_.swap(kept_objects);
}

void AccessibilityTree::SortForReading() {
  // Members by holder (-1: the screen), each in walked order.
  std::vector<std::vector<std::size_t>> members(walked_.size() + 1);
  for (std::size_t i = 0; i < walked_.size(); ++i) {
    members[static_cast<std::size_t>(walked_[i].parent + 1)].push_back(i);
  }
  // Top to bottom by line, left to right within one: a line is what has its middle within the
  // height of its highest element (the header's title and its buttons).
  auto in_lines = [this](std::vector<std::size_t>& items) {
    auto top = [this](std::size_t i) { return Ordered(walked_[i].box.y + walked_[i].box.height); };
    std::stable_sort(items.begin(), items.end(),
                     [&](std::size_t a, std::size_t b) { return top(a) > top(b); });
    std::vector<bool> placed(items.size(), false);
    std::vector<std::size_t> sorted;
    sorted.reserve(items.size());
    for (std::size_t first = 0; first < items.size(); ++first) {
      if (placed[first]) continue;
      const Rect& lead = walked_[items[first]].box;
      const std::size_t line_begins = sorted.size();
      for (std::size_t j = first; j < items.size() && top(items[j]) > lead.y; ++j) {
        const float middle = walked_[items[j]].box.center().y;
        if (placed[j] || (j != first && (middle < lead.y || middle > lead.y + lead.height))) {
          continue;
        }
        placed[j] = true;
        sorted.push_back(items[j]);
      }
      std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(line_begins), sorted.end(),
                       [this](std::size_t a, std::size_t b) {
                         return Ordered(walked_[a].box.x) < Ordered(walked_[b].box.x);
                       });
      if (line_begins == sorted.size()) {  // a box that is not a number: kept where it was
        placed[first] = true;
        sorted.push_back(items[first]);
      }
    }
    items.swap(sorted);
  };
  std::vector<Node> ordered;
  std::vector<Walked> ordered_objects;
  ordered.reserve(walked_.size());
  ordered_objects.reserve(walked_.size());
  std::vector<int> new_index(walked_.size(), -1);
  // A list keeps its own order: its rows are in the order they were made.
  auto emit = [&](auto& self, int holder) -> void {
    auto& items = members[static_cast<std::size_t>(holder + 1)];
    if (holder < 0 || walked_[static_cast<std::size_t>(holder)].role != Role::kList) {
      in_lines(items);
    }
    for (std::size_t i : items) {
      new_index[i] = static_cast<int>(ordered.size());
      Node node = walked_[i];
      node.parent = holder < 0 ? -1 : new_index[static_cast<std::size_t>(holder)];
      ordered.push_back(std::move(node));
      ordered_objects.push_back(walked_objects_[i]);
      self(self, static_cast<int>(i));
    }
  };
  emit(emit, -1);
  walked_.swap(ordered);
  walked_objects_.swap(ordered_objects);
}

void AccessibilityTree::LinkDescriptions() {
  for (std::size_t i = 0; i < walked_.size(); ++i) {
    const SceneObject* by = walked_objects_[i].described_by;
    if (!by) continue;
    for (std::size_t j = 0; j < walked_objects_.size(); ++j) {
      if (j != i && walked_objects_[j].object == by) walked_[i].described_by = static_cast<int>(j);
    }
  }
}

bool AccessibilityTree::Activate(std::size_t index, PointerScript& pointer) const {
  if (index >= nodes_.size()) return false;
  const Node& node = nodes_[index];
  if (node.role != Role::kButton || node.disabled) return false;
  pointer.Press(node.box.center());
  pointer.Release();
  return true;
}

bool AccessibilityTree::ScrollIntoView(std::size_t index) const {
  if (index >= nodes_.size() || index >= objects_.size()) return false;
  const SceneObject* object = objects_[index];
  if (!object || object->destroyed()) return false;
  for (const SceneObject* up = object->parent(); up; up = up->parent()) {
    auto* scroll = up->GetComponent<Scroller>();
    if (!scroll || !scroll->IsActiveAndEnabled()) continue;
    const float was = scroll->vertical_normalized_position();
    scroll->ShowWhole(nodes_[index].box);
    return scroll->vertical_normalized_position() != was;
  }
  return false;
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
  auto quoted = [&out](std::string_view text) {
    out += '"';
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c == '\n' ? ' ' : c;
    }
    out += '"';
  };
  for (const Node& node : nodes_) {
    out.append(2 * static_cast<std::size_t>(node.depth), ' ');
    out += RoleName(node.role);
    out += ' ';
    quoted(node.name);
    if (node.pressed) out += " pressed";
    if (node.selected) out += " selected";
    if (node.disabled) out += " disabled";
    if (node.described_by >= 0) {
      // Its start is enough to find it: the whole text is a line of its own.
      constexpr std::size_t kShown = 32;
      std::string_view text = nodes_[static_cast<std::size_t>(node.described_by)].name;
      if (text.size() > kShown) {
        const std::size_t cut = text.rfind(' ', kShown);
        text = text.substr(0, cut == std::string_view::npos ? 0 : cut);
        out += " described by ";
        quoted(std::string(text) + "\u2026");
      } else {
        out += " described by ";
        quoted(text);
      }
    }
    out += " at " + whole(node.box.x) + "," + whole(node.box.y) + " " + whole(node.box.width) +
           "x" + whole(node.box.height) + "\n";
  }
  return out;
}

}  // namespace hv
