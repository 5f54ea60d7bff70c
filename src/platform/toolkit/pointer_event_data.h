#pragma once

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/vector2.h"

namespace hv {

// What a pointer handler learns about the pointer: positions in screen pixels (origin at the
// bottom left) and the objects taking part in the current press. Objects are held by live
// references, so a handler that destroys one leaves the others safe to read.
class PointerEventData {
 public:
  Vector2 position() const { return position_; }
  void SetPosition(Vector2 p) { position_ = p; }
  // Movement since the previous frame.
  Vector2 delta() const { return delta_; }
  void SetDelta(Vector2 d) { delta_ = d; }
  Vector2 press_position() const { return press_position_; }
  void SetPressPosition(Vector2 p) { press_position_ = p; }

  // The object that received the press (it will receive release and click).
  SceneObject* pointer_press() const { return pointer_press_.get(); }
  void SetPointerPress(SceneObject* o) { pointer_press_ = o; }
  // The object being dragged, if any.
  SceneObject* pointer_drag() const { return pointer_drag_.get(); }
  void SetPointerDrag(SceneObject* o) { pointer_drag_ = o; }
  // The topmost element under the pointer now.
  SceneObject* pointer_enter() const { return pointer_enter_.get(); }
  void SetPointerEnter(SceneObject* o) { pointer_enter_ = o; }
  bool dragging() const { return dragging_; }
  void SetDragging(bool dragging) { dragging_ = dragging; }

 private:
  Vector2 position_;
  Vector2 delta_;
  Vector2 press_position_;
  Ref<SceneObject> pointer_press_;
  Ref<SceneObject> pointer_drag_;
  Ref<SceneObject> pointer_enter_;
  bool dragging_ = false;
};

}  // namespace hv
