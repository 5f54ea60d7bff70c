#include "authoring/scenes/scrolling_column.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/toolkit/oriented_placement.h"
#include "platform/toolkit/pointer_event_data.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/scroll_view.h"
#include "platform/toolkit/text.h"

namespace hv {

ScrollingColumn::Row ScrollingColumn::Make(RectTransform& row, float gap) {
  return {&row, gap, false, row.anchored_position().y, row.size()};
}

void ScrollingColumn::AddRow(RectTransform& row, float gap, bool beside) {
  Row added = Make(row, gap);
  added.beside = beside && !rows_.empty();
  rows_.push_back(added);
}

void ScrollingColumn::SetBottomRow(RectTransform& row, float gap) { bottom_ = Make(row, gap); }

void ScrollingColumn::Restore(const Row& row) {
  RectTransform* rect = row.rect.get();
  if (!rect) return;
  if (rect->size() != row.authored_size) rect->SetSize(row.authored_size);
  const Vector2 at = rect->anchored_position();
  if (at.y != row.authored_y) rect->SetAnchoredPosition({at.x, row.authored_y});
}

float ScrollingColumn::PlaceTop(const Row& row, float top) const {
  RectTransform* rect = row.rect.get();
  const auto* own = scene_object().GetComponent<RectTransform>();
  if (!rect || !own) return 0;
  // Both in the screen's local space: its top edge, and the row's top edge.
  const Rect screen = own->rect();
  const Rect area = rect->rect();
  const float row_top = rect->local_position().y + area.y + area.height;
  const float wanted = screen.y + screen.height - top;
  if (std::abs(wanted - row_top) >= 0.01f) {
    rect->SetAnchoredPosition(rect->anchored_position() + Vector2{0, wanted - row_top});
  }
  return area.height;
}

bool ScrollingColumn::Crowded(float screen_height) const {
  float top = _top;
  float line_top = top;
  for (const Row& row : rows_) {
    if (!row.beside) line_top = top + row.gap;
    top = std::max(top, line_top + row.authored_size.y);
  }
  if (!bottom_.rect) return false;
  const float bottom_top = screen_height - _bottomMargin - bottom_.authored_size.y;
  return top + bottom_.gap > bottom_top + 0.5f;
}

void ScrollingColumn::Arrange() {
  const auto* own = scene_object().GetComponent<RectTransform>();
  if (!own) return;
  const float screen_height = own->rect().height;
  if (_uprightOnly && OrientedPlacement::CanvasIsLandscape()) {
    // Sideways the rows keep the places the landscape layout gives them.
    scroll_ = overflow_ = 0;
    return;
  }
  if (Text::text_scale() <= 1 && !Crowded(screen_height)) {
    // As authored; only what an earlier arrangement moved is put back.
    if (arranged_) {
      for (const Row& row : rows_) Restore(row);
      Restore(bottom_);
      arranged_ = false;
    }
    scroll_ = overflow_ = 0;
    return;
  }
  arranged_ = true;
  // `top` is the bottom of the line placed last, `line_top` that line's top.
  float top = _top - scroll_;
  float line_top = top;
  for (const Row& row : rows_) {
    if (!row.beside) line_top = top + row.gap;
    top = std::max(top, line_top + PlaceTop(row, line_top));
  }
  if (RectTransform* rect = bottom_.rect.get()) {
    // Where it was authored, unless the rows above reach past that.
    const float height = rect->rect().height;
    const float authored_top = screen_height - _bottomMargin - height;
    top = std::max(top + bottom_.gap, authored_top - scroll_);
    top += PlaceTop(bottom_, top);
  }
  // What runs past the bottom margin, counted as if unscrolled.
  overflow_ = std::max(0.0f, top + scroll_ + _bottomMargin - screen_height);
  if (scroll_ > overflow_) {
    scroll_ = overflow_;
    Arrange();
  }
}

void ScrollingColumn::OnBeginDrag(PointerEventData& /*data*/) {}

ScrollView* ScrollingColumn::Outer() const {
  for (const SceneObject* up = scene_object().parent(); up; up = up->parent()) {
    if (auto* outer = up->GetComponent<ScrollView>(); outer && outer->IsActiveAndEnabled()) {
      return outer;
    }
  }
  return nullptr;
}

float ScrollingColumn::vertical_normalized_position() const {
  if (overflow_ > 0) return 1 - scroll_ / overflow_;
  const ScrollView* outer = Outer();
  return outer ? outer->vertical_normalized_position() : 1;
}

void ScrollingColumn::ShowWhole(Rect area) {
  if (overflow_ <= 0) {
    if (ScrollView* outer = Outer()) outer->ShowWhole(area);
    return;
  }
  const auto* own = scene_object().GetComponent<RectTransform>();
  if (!own) return;
  const Rect pixels = own->screen_rect();
  const Rect local = own->rect();
  if (pixels.height <= 0 || local.height <= 0) return;
  const float units = local.height / pixels.height;
  const float view_top = pixels.y + pixels.height - _top / units;
  const float view_bottom = pixels.y;
  const float area_top = area.y + area.height;
  float lift = 0;  // pixels the rows move up
  if (area_top > view_top || area.height > view_top - view_bottom) {
    lift = view_top - area_top;
  } else if (area.y < view_bottom) {
    lift = view_bottom - area.y;
  }
  if (lift == 0 || !std::isfinite(lift)) return;
  scroll_ = std::clamp(scroll_ + lift * units, 0.0f, overflow_);
  Arrange();
}

void ScrollingColumn::OnDrag(PointerEventData& data) {
  if (overflow_ <= 0) {
    // Nothing of its own to scroll: the drag moves the scroll view it sits in, if any (the
    // settings' column is taller than a sideways screen).
    if (ScrollView* outer = Outer()) outer->OnDrag(data);
    return;
  }
  const auto* own = scene_object().GetComponent<RectTransform>();
  const Rect pixels = own ? own->screen_rect() : Rect{};
  const Rect local = own ? own->rect() : Rect{};
  // Pointer pixels into the screen's units; a drag upwards brings the lower rows up.
  const float units = pixels.height > 0 ? local.height / pixels.height : 1;
  scroll_ = std::clamp(scroll_ + data.delta().y * units, 0.0f, overflow_);
  Arrange();
}

}  // namespace hv
