#include "platform/toolkit/hit_tester.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/sorting_order.h"

namespace hv {
namespace {

// Depth first in sibling order, as Scene::Visit does for a whole scene.
template <class F>
void VisitTree(SceneObject& object, F& visit) {
  // A destroyed object ends the descent here, so its children are not visited either.
  if (object.destroyed()) return;
  visit(object);
  for (std::size_t i = 0; i < object.child_count(); ++i) VisitTree(*object.child(i), visit);
}

// The hit-testable graphic's element rectangle, or false when `object` cannot be hit at all.
bool HitRect(const SceneObject& object, Rect& screen) {
  if (!object.active_in_hierarchy()) return false;
  const Graphic* hit_graphic = nullptr;
  for (const auto& c : object.components()) {
    auto* graphic = dynamic_cast<const Graphic*>(c.get());
    if (graphic && graphic->IsActiveAndEnabled() && graphic->raycast_target()) {
      hit_graphic = graphic;
      break;
    }
  }
  if (!hit_graphic) return false;
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return false;
  screen = rect->screen_rect();
  // What a scroll view holds takes taps only inside its viewport, where it is drawn.
  for (const SceneObject* up = object.parent(); up; up = up->parent()) {
    const auto* scroll = up->GetComponent<ScrollView>();
    if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->viewport()) continue;
    const Rect v = scroll->viewport()->screen_rect();
    const float x0 = std::max(screen.x, v.x), y0 = std::max(screen.y, v.y);
    const float x1 = std::min(screen.x + screen.width, v.x + v.width);
    const float y1 = std::min(screen.y + screen.height, v.y + v.height);
    if (x1 <= x0 || y1 <= y0) return false;
    screen = {x0, y0, x1 - x0, y1 - y0};
  }
  return true;
}

// Touching edges count: a rectangle spanning x 0 to 10 meets an area that starts at 10. This also
// keeps areas of zero width or height usable, as a straight pointer path gives.
bool Overlaps(Rect a, Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

// Visits every object of the loaded scenes in drawing order, each tree depth first.
template <class F>
void VisitInDrawingOrder(const SceneManager& scenes, F& visit) {
  for (SceneObject* root : HitTester::RootsInDrawingOrder(scenes)) VisitTree(*root, visit);
}

}  // namespace

bool HitTester::IsTarget(const SceneObject& object, Vector2 point) {
  Rect screen;
  if (!HitRect(object, screen) || !screen.Contains(point)) return false;
  return ElementGroup::EffectiveBlocksHits(object);
}

SceneObject* HitTester::Raycast(const SceneManager& scenes, Vector2 point) {
  SceneObject* top = nullptr;
  auto visit = [&](SceneObject& o) {
    // Later objects are drawn over earlier ones, so each match replaces the one before and the
    // walk must run to its end.
    if (IsTarget(o, point)) top = &o;
    return false;
  };
  VisitInDrawingOrder(scenes, visit);
  return top;
}

std::vector<HitTester::Target> HitTester::TargetsIn(const SceneManager& scenes, Rect area) {
  std::vector<Target> targets;
  auto visit = [&](SceneObject& o) {
    Rect screen;
    if (HitRect(o, screen) && Overlaps(screen, area) && ElementGroup::EffectiveBlocksHits(o)) {
      targets.push_back({&o, screen});
    }
    return false;
  };
  VisitInDrawingOrder(scenes, visit);
  return targets;
}

std::vector<SceneObject*> HitTester::RootsInDrawingOrder(const SceneManager& scenes) {
  std::vector<std::pair<int, SceneObject*>> roots;
  for (Scene* scene : scenes.loaded_scenes()) {
    for (SceneObject* root : scene->root_objects()) {
      const auto* sorting = root->GetComponent<SortingOrder>();
      // A root without a sorting order counts as 0, so a negative order puts another root beneath
      // it.
      roots.emplace_back(sorting ? sorting->order() : 0, root);
    }
  }
  // The sort must be stable to keep load and scene order among equal orders: roots A, B, C with
  // orders 1, 0, 0 come out as B, C, A.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SceneObject*> ordered;
  ordered.reserve(roots.size());
  for (const auto& [order, root] : roots) ordered.push_back(root);
  return ordered;
}

SceneObject* HitTester::Topmost(const std::vector<Target>& targets, Vector2 point) {
  // Targets are in drawing order, so the first match from the back is the topmost. Rectangles and
  // group blocking are as TargetsIn found them; a change to either needs a new list.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    // A handler called since the walk may have hidden or destroyed a target.
    const SceneObject& o = *it->object;
    if (it->screen.Contains(point) && !o.destroyed() && o.active_in_hierarchy()) return it->object;
  }
  return nullptr;
}

}  // namespace hv
