#include "platform/toolkit/scroll_indicator.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"

namespace hv {

void ScrollIndicator::SetFades(SceneObject* top, SceneObject* bottom) {
  top_fade_ = top;
  bottom_fade_ = bottom;
}

void ScrollIndicator::Refresh() {
  ScrollView* view = view_.get();
  RectTransform* content = view ? view->content() : nullptr;
  RectTransform* viewport = view ? view->viewport() : nullptr;
  float shown = 1;
  if (content && viewport) {
    const float content_height = content->screen_rect().height;
    const float view_height = viewport->screen_rect().height;
    if (content_height > view_height + 0.5f && content_height > 0) {
      shown = view_height / content_height;
    }
  }
  const bool scrolls = shown < 1;
  const float position = view ? view->vertical_normalized_position() : 1;
  // Shown only where there is more to read on that side.
  auto show = [](SceneObject* object, bool on) {
    if (object && object->active_self() != on) object->SetActive(on);
  };
  show(top_fade_.get(), scrolls && position < 0.999f);
  show(bottom_fade_.get(), scrolls && position > 0.001f);
  RectTransform* bar = bar_.get();
  if (!bar) return;
  show(&bar->scene_object(), scrolls);
  if (!scrolls) return;
  const SceneObject* track = bar->scene_object().parent();
  const RectTransform* track_rect = track ? track->GetComponent<RectTransform>() : nullptr;
  const float track_height = track_rect ? track_rect->size().y : 0;
  const float length = std::min(track_height, std::max(kShortestBar, track_height * shown));
  // From the top of the track at position 1 down to its bottom at 0.
  const float top_gap = (track_height - length) * (1 - position);
  const Vector2 anchor_min{0, 1}, anchor_max{1, 1}, pivot{0.5f, 1};
  if (bar->anchor_min() != anchor_min || bar->anchor_max() != anchor_max) {
    bar->SetAnchors(anchor_min, anchor_max);
  }
  if (bar->pivot() != pivot) bar->SetPivot(pivot);
  if (bar->size_delta() != Vector2{0, length}) bar->SetSizeDelta({0, length});
  if (bar->anchored_position() != Vector2{0, -top_gap}) bar->SetAnchoredPosition({0, -top_gap});
}

}  // namespace hv
