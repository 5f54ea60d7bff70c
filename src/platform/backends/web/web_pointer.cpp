/*
 * Turns the canvas's mouse and touch events into presses, moves and releases of one PointerScript.
 * The listeners get this object as their data pointer; the mouse calls Press, Move and Release
 * directly, while touches pass through TouchStart, TouchMove and TouchEnd, which let one finger
 * reach the same three. Two fields carry state between events: held_ lets moves and releases
 * through, and touch_ names the finger in charge.
 */
#include "platform/backends/web/web_pointer.h"

#include <emscripten/html5.h>

#include "platform/input/pointer_script.h"
#include "platform/render/screen.h"

namespace hv {
namespace {

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  auto* pointer = static_cast<WebPointer*>(data);
  // Other buttons are ignored. A move is not about a button, so it passes here, and Move drops it
  // unless a press is held.
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      pointer->Press(event->targetX, event->targetY);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      pointer->Move(event->targetX, event->targetY);
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      pointer->Release();
      break;
  }
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  auto* pointer = static_cast<WebPointer*>(data);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that did not change, and those must not be handled again.
    if (!touch.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      pointer->TouchStart(touch.identifier, touch.targetX, touch.targetY);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      pointer->TouchMove(touch.identifier, touch.targetX, touch.targetY);
    } else {
      // Touch end and touch cancel both come here, so a touch the browser takes away also lifts
      // the pointer.
      pointer->TouchEnd(touch.identifier);
    }
  }
  // Returning true suppresses the browser's default action, which for a touch includes the mouse
  // events it would send afterwards and which would press a second time.
  return EM_TRUE;
}

}  // namespace

WebPointer::WebPointer(const char* target, PointerScript& pointer)
    : target_(target), pointer_(pointer) {
  emscripten_set_mousedown_callback(target_, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(target_, this, EM_TRUE, OnMouse);
  // A release outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(target_, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target_, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target_, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target_, this, EM_TRUE, OnTouch);
}

WebPointer::~WebPointer() {
  // The listeners hold a bare pointer to this object, so they are removed before it goes, the
  // mouse-up one from the window where it was set.
  emscripten_set_mousedown_callback(target_, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(target_, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(target_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(target_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(target_, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(target_, nullptr, EM_TRUE, nullptr);
}

Vector2 WebPointer::ToScreen(double x, double y) const {
  double width = 0;
  double height = 0;
  emscripten_get_element_css_size(target_, &width, &height);
  // A canvas without a size would mean dividing by zero.
  if (width <= 0 || height <= 0) return {};
  // Works with shares of the canvas, so the pixel ratio needs no separate step, and turns y over.
  // On a canvas of 400 by 800 and a screen of 1200 by 2400, (100, 200) becomes (300, 1800).
  return {static_cast<float>(x / width * Screen::width()),
          static_cast<float>((1 - y / height) * Screen::height())};
}

void WebPointer::Press(double x, double y) {
  pointer_.Press(ToScreen(x, y));
  held_ = true;
}

void WebPointer::Move(double x, double y) {
  if (held_) pointer_.MoveTo(ToScreen(x, y));
}

void WebPointer::Release() {
  // The window also reports releases of presses that began outside the canvas; those are dropped
  // here.
  if (!held_) return;
  pointer_.Release();
  held_ = false;
  // Frees the place for the next touch that starts. A finger already down does not take over, as
  // its start was ignored and its id never stored.
  touch_ = -1;
}

void WebPointer::TouchStart(long id, double x, double y) {
  if (touch_ != -1) return;
  touch_ = id;
  Press(x, y);
}

void WebPointer::TouchMove(long id, double x, double y) {
  if (id == touch_) Move(x, y);
}

void WebPointer::TouchEnd(long id) {
  if (id != touch_) return;
  Release();
}

}  // namespace hv
