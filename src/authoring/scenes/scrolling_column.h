#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector2.h"
#include "platform/toolkit/pointer_handlers.h"
#include "platform/toolkit/row_layout.h"
#include "platform/toolkit/scroller.h"

namespace hv {

class RectTransform;
class ScrollView;

// The rows of a screen (headings, buttons, toggles) one under the other, for text larger than
// designed: rows that grew to their text push the rows below them down instead of covering
// them, and when the column runs past the bottom of the screen a drag scrolls it. The rows stay
// the screen's own children, so their paths do not change, and at the designed text size they
// keep their authored places unless those crowd the bottom row (more rows than the design has
// room for, as with many languages). The bottom row (a close button) keeps to its authored place at
// the bottom while the rows above leave it room, and follows them otherwise.
class ScrollingColumn : public Scroller,
                        public RowLayout,
                        public BeginDragHandler,
                        public DragHandler {
  HV_KIND(ScrollingColumn)

 public:
  // In order from the top; `gap` is the room kept above the row. A row `beside` the one before
  // shares its line: both start at the same height, and the line is as high as the higher.
  void AddRow(RectTransform& row, float gap, bool beside = false);
  void SetBottomRow(RectTransform& row, float gap);

  // Places the rows now; also done at activation and after every frame's ticks.
  void Arrange() override;
  // How far the rows are scrolled up, and how far they can be.
  float scroll() const { return scroll_; }
  float overflow() const { return overflow_; }

  // From the top of the screen to the top of the first row's gap.
  float _top = 0;
  // Kept below the bottom row.
  float _bottomMargin = 0;
  // Arranges only on an upright screen: sideways the rows have places of their own.
  bool _uprightOnly = false;

  // While it has nothing of its own to scroll, the scroll view it sits in answers for it.
  float vertical_normalized_position() const override;
  // The rows show from the bottom of the screen up to `_top` below its top.
  void ShowWhole(Rect area) override;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void OnActivate() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

 private:
  struct Row {
    Ref<RectTransform> rect;
    float gap = 0;
    bool beside = false;
    // The authored vertical place and size, given back at the designed text size.
    float authored_y = 0;
    Vector2 authored_size;
  };
  static Row Make(RectTransform& row, float gap);
  // The active scroll view above this one, if any.
  ScrollView* Outer() const;
  // Whether the rows at their authored heights, packed from the top, reach the bottom row.
  bool Crowded(float screen_height) const;
  static void Restore(const Row& row);
  // Moves `row` so that its top edge is `top` below the screen's top edge; returns its height.
  float PlaceTop(const Row& row, float top) const;

  std::vector<Row> rows_;
  Row bottom_;
  bool arranged_ = false;
  float scroll_ = 0;
  float overflow_ = 0;
};

}  // namespace hv
