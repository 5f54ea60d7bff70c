#include "platform/toolkit/column_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void ColumnFitter::SetMaxAspect(float aspect) {
  if (!(aspect > 0) || std::isinf(aspect)) return;
  max_aspect_ = aspect;
  if (IsActiveAndEnabled()) Fit();
}

void ColumnFitter::Fit() {
  if (!enabled()) return;
  auto* rect = scene_object().GetComponent<RectTransform>();
  if (!rect) return;
  Vector2 parent = Screen::size();
  if (SceneObject* p = scene_object().parent()) {
    auto* parent_rect = p->GetComponent<RectTransform>();
    parent = parent_rect ? parent_rect->size() : Vector2{};
  }
  // Stretched over the parent's width while it fits, so that the layout follows the parent as
  // before; a fixed, centred width beyond.
  const float widest = std::floor(parent.y * max_aspect_);
  const bool narrow = parent.x <= widest;
  const Vector2 anchor_min = narrow ? Vector2{0, 0} : Vector2{0.5f, 0};
  const Vector2 anchor_max = narrow ? Vector2{1, 1} : Vector2{0.5f, 1};
  const Vector2 size_delta = narrow ? Vector2{0, 0} : Vector2{widest, 0};
  // Written only when it changes: every write counts as a change of the interface.
  if (rect->anchor_min() == anchor_min && rect->anchor_max() == anchor_max &&
      rect->size_delta() == size_delta && rect->pivot() == Vector2{0.5f, 0.5f} &&
      rect->anchored_position() == Vector2{}) {
    return;
  }
  rect->SetAnchors(anchor_min, anchor_max);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size_delta);
  rect->SetAnchoredPosition({});
}

}  // namespace hv
