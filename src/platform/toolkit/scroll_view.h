#pragma once

#include "platform/core/rect.h"
#include "platform/core/ref.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/scroller.h"

namespace hv {

class RectTransform;

// A vertically scrolling view: its content moves inside the viewport (by default the view's
// own rectangle). The position is normalised: 1 shows the top of the content, 0 its bottom.
class ScrollView : public Scroller, public BeginDragHandler, public DragHandler {
  HV_KIND(ScrollView)

 public:
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  float vertical_normalized_position() const override { return position_; }
  // Clamped to 0..1; moves the content at once.
  void SetVerticalNormalizedPosition(float position);

  // Scrolls the least that puts `area` (screen units, a row of the content) whole in the
  // viewport, or its top at the viewport's top when it is taller; as far as the content goes.
  void ShowWhole(Rect area) override;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  // Content that grew or shrank since (rows added, a text changed) is placed again at the
  // same position.
  void OnLateFrame() override { PlaceContent(); }

 private:
  // Content height that does not fit in the viewport.
  float HiddenHeight() const;
  void PlaceContent();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  float position_ = 1;
};

}  // namespace hv
