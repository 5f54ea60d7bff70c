#pragma once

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
};

}  // namespace hv
