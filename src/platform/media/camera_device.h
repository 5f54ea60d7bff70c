#pragma once

#include <string>

namespace hv {

// One camera of the device, as the camera feeds list it.
struct CameraDevice {
  std::string name;
  bool is_front_facing = false;

  bool operator==(const CameraDevice&) const = default;
};

}  // namespace hv
