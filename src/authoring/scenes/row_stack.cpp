#include "authoring/scenes/row_stack.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void RowStack::Arrange() {
  auto* own = scene_object().GetComponent<RectTransform>();
  if (!own) return;
  float needed = 0;
  for (std::size_t i = 0; i < scene_object().child_count(); ++i) {
    SceneObject* child = scene_object().child(i);
    auto* rect = child->GetComponent<RectTransform>();
    if (child->destroyed() || !child->active_self() || !rect) continue;
    needed += (needed > 0 ? _spacing : 0) + rect->size().y;
  }
  // The top edge stays where it is while the height follows the rows.
  const Vector2 size = own->size();
  if (size.y != needed) {
    const Vector2 pivot = own->pivot();
    own->SetAnchoredPosition(own->anchored_position() +
                             Vector2{0, (size.y - needed) * (1 - pivot.y)});
    own->SetSize({size.x, needed});
  }
  float top = needed;
  for (std::size_t i = 0; i < scene_object().child_count(); ++i) {
    SceneObject* child = scene_object().child(i);
    auto* rect = child->GetComponent<RectTransform>();
    if (child->destroyed() || !child->active_self() || !rect) continue;
    const float height = rect->size().y;
    // Rows keep their horizontal placement (a row may stretch across the stack).
    const Vector2 anchor_min = rect->anchor_min(), anchor_max = rect->anchor_max();
    rect->SetAnchors({anchor_min.x, 0}, {anchor_max.x, 0});
    rect->SetPivot({rect->pivot().x, 0});
    const Vector2 wanted{rect->anchored_position().x, top - height};
    if (rect->anchored_position() != wanted) rect->SetAnchoredPosition(wanted);
    top -= height + _spacing;
  }
}

}  // namespace hv
