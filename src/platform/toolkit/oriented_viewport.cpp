#include "platform/toolkit/oriented_viewport.h"

#include "platform/core/scene_object.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv {

void OrientedViewport::SetViewports(RectTransform* portrait, RectTransform* landscape) {
  portrait_ = portrait;
  landscape_ = landscape;
  if (IsActiveAndEnabled()) Apply();
}

void OrientedViewport::Apply() {
  if (!enabled()) return;
  auto* scroll = scene_object().GetComponent<ScrollView>();
  if (!scroll) return;
  RectTransform* wanted =
      OrientedPlacement::CanvasIsLandscape() ? landscape_.get() : portrait_.get();
  if (wanted && scroll->viewport() != wanted) scroll->SetViewport(wanted);
}

}  // namespace hv
