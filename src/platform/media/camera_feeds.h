#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/media/camera_device.h"
#include "platform/media/camera_texture.h"

namespace hv {

// The device's cameras and their live feeds.
class CameraFeeds {
 public:
  virtual ~CameraFeeds() = default;

  // In the platform's order; empty on a device without a camera.
  virtual std::vector<CameraDevice> devices() const = 0;
  // A stopped feed of `device_name` asking for that size and frame rate (0: the device's
  // default). A name that no device has gives a feed that never plays.
  virtual std::unique_ptr<CameraTexture> MakeTexture(const std::string& device_name, int width,
                                                     int height, int fps) = 0;
  // A feed with the default settings, bound to no device until SetDeviceName.
  std::unique_ptr<CameraTexture> MakeTexture() { return MakeTexture({}, 0, 0, 0); }

  // The installed feeds; until the composition root installs some, a device without camera.
  // Not owned.
  static CameraFeeds* Current();
  static void Install(CameraFeeds* feeds);
};

}  // namespace hv
