#pragma once

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace hv {

// Scripted device motion, for deterministic runs.
class SensorScript {
 public:
  virtual ~SensorScript() = default;
  // Holds the device at an orientation, in degrees, from upright in portrait with the screen
  // facing the visitor: `yaw` turns it to the right about the vertical, `pitch` raises its
  // back (the camera on the back looks up, the top of the screen leans towards the visitor), `roll`
  // turns it clockwise as the visitor sees the screen. The gyroscope's attitude and the gravity it
  // reports change together.
  virtual void Turn(float yaw, float pitch, float roll) = 0;
  // Turns the screen's picture by `angle` degrees anticlockwise against the device (0, 90,
  // 180 or 270), as a phone does when it is held sideways; the device itself does not move.
  virtual void Orient(int angle) = 0;

  // What the gyroscope reports for a device turned so: its attitude and gravity in the
  // device's frame, the same for every backend that can be turned.
  struct Orientation {
    Quaternion attitude;
    Vector3 gravity;
  };
  static Orientation Turned(float yaw, float pitch, float roll);
};

}  // namespace hv
