#pragma once

#include "platform/core/vector2.h"

union SDL_Event;

namespace hv {

class PointerScript;

// The mouse's left button, or a finger (SDL turns touches into mouse events), as the visitor's
// finger: each event is handed as it comes to the run's queued pointer, which the next frame
// samples. Positions are turned from window points into screen pixels, origin at the bottom
// left.
class SdlPointer {
 public:
  explicit SdlPointer(PointerScript& pointer) : pointer_(pointer) {}

  // Takes mouse events; others are left alone. `window_width` and `window_height` are the
  // window's size in points.
  void Handle(const SDL_Event& event, int window_width, int window_height);

  static Vector2 ToScreen(int x, int y, int window_width, int window_height);

 private:
  PointerScript& pointer_;
};

}  // namespace hv
