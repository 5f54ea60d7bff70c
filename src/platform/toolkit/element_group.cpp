#include "platform/toolkit/element_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"

namespace hv {
namespace {

template <class F>
void ForEachGroup(const SceneObject& object, F&& f) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      // Only the component's own enabled flag is tested here, not IsActiveAndEnabled().
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* group = dynamic_cast<const ElementGroup*>(c.get())) f(*group);
    }
  }
}

}  // namespace

void ElementGroup::SetAlpha(float alpha) {
  const float was = alpha_;
  alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f);
  if ((was > 0) != (alpha_ > 0)) ShownChanges::Note();
}

float ElementGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1;
  // Two nested groups at 0.5 give 0.25.
  ForEachGroup(object, [&](const ElementGroup& g) { alpha *= g.alpha(); });
  return alpha;
}

bool ElementGroup::EffectiveInteractable(const SceneObject& object) {
  bool interactable = true;
  ForEachGroup(object,
               [&](const ElementGroup& g) { interactable = interactable && g.interactable(); });
  return interactable;
}

bool ElementGroup::EffectiveBlocksHits(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const ElementGroup& g) { blocks = blocks && g.blocks_hits(); });
  return blocks;
}

}  // namespace hv
