#pragma once

#include "platform/core/vector2.h"

namespace hv {

class PointerScript;

// The visitor's finger in the browser: the first touch, or the mouse's left button, on the
// page's canvas, handed as it comes to the run's queued pointer, which the next frame samples.
// Positions are mapped from the canvas's CSS pixels to the screen's pixels, origin at the bottom
// left.
class WebPointer {
 public:
  // Listens on the element `target` ("#screen").
  WebPointer(const char* target, PointerScript& pointer);
  ~WebPointer();
  WebPointer(const WebPointer&) = delete;
  WebPointer& operator=(const WebPointer&) = delete;

  // A position on the canvas, in CSS pixels from its top left, in screen pixels.
  Vector2 ToScreen(double x, double y) const;

  void Press(double x, double y);
  void Move(double x, double y);
  void Release();
  // The first finger down is the pointer until it lifts; other fingers are ignored.
  void TouchStart(long id, double x, double y);
  void TouchMove(long id, double x, double y);
  void TouchEnd(long id);

 private:
  const char* target_;
  PointerScript& pointer_;
  bool held_ = false;
  long touch_ = -1;  // the touch that acts as the pointer, -1 for none
};

}  // namespace hv
