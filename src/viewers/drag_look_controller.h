#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vector2.h"
#include "platform/toolkit/arrow_key_handler.h"
#include "platform/toolkit/pointer_handlers.h"

namespace hv {

class GyroController;
class SceneObject;

// Looks around the 360 view with a finger or mouse where no gyroscope turns the camera: on a
// device without one, or once the visitor has switched the phone's motion off. A drag pulls the
// panorama along: dragging left turns the view right, dragging down looks up. One screen width
// of drag turns the view by kDegreesPerScreenWidth; the pitch stops short of straight up and
// down so the view never rolls over. While the gyroscope drives the camera, drags do nothing.
// Drags that begin on a hotspot reach it too, so the whole screen turns the view. The arrow
// keys turn it the same way, kDegreesPerKey a press, for those who use no pointer.
class DragLookController : public Component,
                           public BeginDragHandler,
                           public DragHandler,
                           public ArrowKeyHandler {
  HV_KIND(DragLookController)

 public:
  static constexpr float kDegreesPerScreenWidth = 90;
  static constexpr float kMaxPitch = 85;
  static constexpr float kDegreesPerKey = 15;

  // The view camera's controller; its object is the camera that turns.
  Ref<GyroController> _gyroController;
  // The control that switches the phone's motion on and off; hidden on a device without a
  // gyroscope, where there is nothing to switch.
  Ref<SceneObject> _motionButton;

  // Whether the gyroscope turns the camera now.
  bool GyroscopeDrives() const;
  // Turns the camera as a drag by `pixels` would; nothing while the gyroscope drives.
  void Turn(Vector2 pixels);
  // Switches between the phone's motion and dragging (the motion button's action).
  void ToggleMotion();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  // The right arrow looks right, the up arrow looks up; nothing while the gyroscope drives.
  bool OnArrowKey(int right, int up) override;

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  void ShowMotionButton();
  SceneObject* CameraObject() const;
  // Turns the camera by these many degrees to the right and up; false when it cannot.
  bool TurnBy(float right, float up);

  Vector2 last_position_;
};

}  // namespace hv
