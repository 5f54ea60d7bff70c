#include "platform/input/sensor_script.h"

namespace hv {

SensorScript::Orientation SensorScript::Turned(float yaw, float pitch, float roll) {
  // Right-handed rotations of the device's axes in a frame with x right, y up and z towards
  // the visitor: yaw to the right, pitch raising the back, roll clockwise.
  const Quaternion device = Quaternion::AngleAxis(-yaw, Vector3::Up()) *
                            Quaternion::AngleAxis(pitch, Vector3::Right()) *
                            Quaternion::AngleAxis(-roll, Vector3::Forward());
  // That frame seen from the gyroscope's: its y up is the sensor's z, its z is south.
  return {Quaternion::AngleAxis(90, Vector3::Right()) * device,
          Quaternion::Inverse(device) * Vector3::Down()};
}

}  // namespace hv
