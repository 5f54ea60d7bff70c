#include "platform/toolkit/column_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/canvas_scaler.h"
#include "platform/render/screen.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

void ColumnFitter::SetMaxAspect(float aspect) {
  if (!(aspect > 0) || std::isinf(aspect)) return;
  max_aspect_ = aspect;
  if (IsActiveAndEnabled()) Fit();
}

void ColumnFitter::SetLaysOutLandscape(bool lays_out) {
  lays_out_landscape_ = lays_out;
  if (IsActiveAndEnabled()) Fit();
}

void ColumnFitter::SetLandscapeClearTop(float units) {
  if (!(units >= 0) || !(units < CanvasScaler::kReferenceHeight)) return;
  landscape_clear_top_ = units;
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
  Vector2 anchor_min{0, 0}, anchor_max{1, 1}, pivot{0.5f, 0.5f}, size_delta{0, 0};
  float scale = 1;
  const bool landscape = CanvasScaler::IsLandscape(Screen::width(), Screen::height());
  if (landscape && !lays_out_landscape_) {
    // The portrait column at a scale that puts its part below the clear top under the parent's.
    constexpr auto kColumn = static_cast<float>(CanvasScaler::kReferenceHeight);
    const float below = kColumn - landscape_clear_top_;
    scale = std::clamp((parent.y - landscape_clear_top_) / below, 1e-3f, 1.0f);
    const float width = std::min(std::floor(kColumn * max_aspect_), parent.x / scale);
    anchor_min = anchor_max = {0.5f, 0};
    pivot = {0.5f, 0};
    size_delta = {width, kColumn};
  } else if (!landscape) {
    // Stretched over the parent's width while it fits, so that the layout follows the parent
    // as before; a fixed, centred width beyond.
    const float widest = std::floor(parent.y * max_aspect_);
    if (parent.x > widest) {
      anchor_min = {0.5f, 0};
      anchor_max = {0.5f, 1};
      size_delta = {widest, 0};
    }
  }
  Transform& transform = scene_object().transform();
  const Vector3 local_scale{scale, scale, 1};
  // Written only when it changes: every write counts as a change of the interface.
  if (rect->anchor_min() == anchor_min && rect->anchor_max() == anchor_max &&
      rect->size_delta() == size_delta && rect->pivot() == pivot &&
      rect->anchored_position() == Vector2{} && transform.local_scale() == local_scale) {
    return;
  }
  if (!(transform.local_scale() == local_scale)) transform.SetLocalScale(local_scale);
  rect->SetAnchors(anchor_min, anchor_max);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size_delta);
  rect->SetAnchoredPosition({});
}

}  // namespace hv
