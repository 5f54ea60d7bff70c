#include "platform/toolkit/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/toolkit/rect_transform.h"

namespace hv {

RectTransform* ScrollView::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return scene_object().GetComponent<RectTransform>();
}

void ScrollView::SetContent(RectTransform* content) {
  content_ = content;
  PlaceContent();
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // NaN would pass through the clamp, so it is replaced by the top. The value is kept even without
  // content, and SetContent applies it later.
  position_ = std::isnan(position) ? 1 : std::clamp(position, 0.0f, 1.0f);
  PlaceContent();
}

float ScrollView::HiddenHeight() const {
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  if (!content || !view) return 0;
  return std::max(0.0f, content->screen_rect().height - view->screen_rect().height);
}

void ScrollView::PlaceContent() {
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  if (!content || !view) return;
  Rect c = content->screen_rect();
  Rect v = view->screen_rect();
  // At 1 the tops meet; lower positions push the content up by their share of what is hidden.
  float wanted_top = v.y + v.height + (1 - position_) * HiddenHeight();
  // With a view 100 high at y 0, content 300 high and position 0.25, the wanted top is 100 + 0.75
  // * 200 = 250.
  float shift = wanted_top - (c.y + c.height);
  if (shift == 0) return;
  content->SetAnchoredPosition(content->anchored_position() + Vector2{0, shift});
}

void ScrollView::ShowWhole(Rect area) {
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  const float hidden = HiddenHeight();
  if (!content || !view || hidden <= 0) return;
  const Rect v = view->screen_rect();
  const float area_top = area.y + area.height, view_top = v.y + v.height;
  float lift = 0;  // how far the content moves up
  if (area_top > view_top || area.height > v.height) {
    lift = view_top - area_top;
  } else if (area.y < v.y) {
    lift = v.y - area.y;
  }
  if (lift == 0 || !std::isfinite(lift)) return;
  const Rect c = content->screen_rect();
  const float raised = std::clamp(c.y + c.height - view_top + lift, 0.0f, hidden);
  SetVerticalNormalizedPosition(1 - raised / hidden);
}

void ScrollView::OnBeginDrag(PointerEventData& /*data*/) {}

void ScrollView::OnDrag(PointerEventData& data) {
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  float hidden = HiddenHeight();
  if (!content || !view || hidden <= 0) return;
  Rect v = view->screen_rect();
  float top = content->screen_rect().y + content->screen_rect().height + data.delta().y;
  // With 200 hidden, dragging up 20 from the top gives raised 20 and position 0.9; the clamp stops
  // the content at either end.
  float raised = std::clamp(top - (v.y + v.height), 0.0f, hidden);
  SetVerticalNormalizedPosition(1 - raised / hidden);
}

}  // namespace hv
