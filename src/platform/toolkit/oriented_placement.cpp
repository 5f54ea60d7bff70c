#include "platform/toolkit/oriented_placement.h"

#include "platform/core/scene_object.h"
#include "platform/render/canvas_scaler.h"
#include "platform/render/screen.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

OrientedPlacement::Placement OrientedPlacement::Placement::Of(const RectTransform& rect) {
  return {
      rect.anchor_min(), rect.anchor_max(),        rect.pivot(),
      rect.size_delta(), rect.anchored_position(), rect.scene_object().transform().local_scale().x};
}

void OrientedPlacement::Placement::ApplyTo(RectTransform& rect) const {
  // Written only when it changes: every write counts as a change of the interface.
  if (Of(rect) == *this) return;
  rect.SetAnchors(anchor_min, anchor_max);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size_delta);
  rect.SetAnchoredPosition(anchored_position);
  Transform& transform = rect.scene_object().transform();
  transform.SetLocalScale({scale, scale, transform.local_scale().z});
}

bool OrientedPlacement::CanvasIsLandscape() {
  return CanvasScaler::IsLandscape(Screen::width(), Screen::height());
}

void OrientedPlacement::SetPortrait(const Placement& placement) {
  portrait_ = placement;
  applied_landscape_.reset();
  if (IsActiveAndEnabled()) Apply();
}

void OrientedPlacement::SetLandscape(const Placement& placement) {
  landscape_ = placement;
  applied_landscape_.reset();
  if (IsActiveAndEnabled()) Apply();
}

void OrientedPlacement::Apply() {
  if (!enabled()) return;
  const bool landscape = CanvasIsLandscape();
  if (applied_landscape_ == landscape) return;
  if (auto* rect = scene_object().GetComponent<RectTransform>()) {
    For(landscape).ApplyTo(*rect);
    applied_landscape_ = landscape;
  }
}

}  // namespace hv
