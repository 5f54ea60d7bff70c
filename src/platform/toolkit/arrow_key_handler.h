#pragma once

namespace hv {

// What the arrow keys move, where a screen has something to move (the 360 view's camera):
// the keyboard reaches the first active component that implements it.
class ArrowKeyHandler {
 public:
  virtual ~ArrowKeyHandler() = default;
  // `right` and `up` are -1, 0 or 1. True when the key moved something.
  virtual bool OnArrowKey(int right, int up) = 0;
};

}  // namespace hv
