#pragma once

#include "platform/core/component.h"
#include "platform/core/rect.h"

namespace hv {

// What scrolls its rows, as the keyboard's focus and a screen reader see it: a row reached off
// screen is brought into view, whichever kind of scroller holds it.
class Scroller : public Component {
 public:
  // 1 shows the top of what scrolls, 0 its bottom.
  virtual float vertical_normalized_position() const = 0;
  // Scrolls the least that puts `area` (screen units) whole in view, or its top at the top of
  // the view when it is taller; as far as the rows go.
  virtual void ShowWhole(Rect area) = 0;
};

}  // namespace hv
