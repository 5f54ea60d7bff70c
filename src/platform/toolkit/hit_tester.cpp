#include "platform/toolkit/hit_tester.h"

#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/toolkit/element_group.h"
#include "platform/toolkit/graphic.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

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
  for (Scene* scene : scenes.loaded_scenes()) scene->Visit(visit);
  return top;
}

}  // namespace hv
