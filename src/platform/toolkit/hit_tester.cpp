#include "platform/toolkit/hit_tester.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/sorting_order.h"

namespace hv {
namespace {

// Depth first in sibling order, as Scene::Visit does for a whole scene.
template <class F>
void VisitTree(SceneObject& object, F& visit) {
  if (object.destroyed()) return;
  visit(object);
  for (std::size_t i = 0; i < object.child_count(); ++i) VisitTree(*object.child(i), visit);
}

}  // namespace

bool HitTester::IsTarget(const SceneObject& object, Vector2 point) {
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
  if (!rect || !rect->screen_rect().Contains(point)) return false;
  return ElementGroup::EffectiveBlocksHits(object);
}

SceneObject* HitTester::Raycast(const SceneManager& scenes, Vector2 point) {
  SceneObject* top = nullptr;
  auto visit = [&](SceneObject& o) {
    if (IsTarget(o, point)) top = &o;
    return false;
  };
  for (SceneObject* root : RootsInDrawingOrder(scenes)) VisitTree(*root, visit);
  return top;
}

std::vector<SceneObject*> HitTester::RootsInDrawingOrder(const SceneManager& scenes) {
  std::vector<std::pair<int, SceneObject*>> roots;
  for (Scene* scene : scenes.loaded_scenes()) {
    for (SceneObject* root : scene->root_objects()) {
      const auto* sorting = root->GetComponent<SortingOrder>();
      roots.emplace_back(sorting ? sorting->order() : 0, root);
    }
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SceneObject*> ordered;
  ordered.reserve(roots.size());
  for (const auto& [order, root] : roots) ordered.push_back(root);
  return ordered;
}

}  // namespace hv
