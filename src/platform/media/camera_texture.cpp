/*
 * Stores what was asked of a feed and keeps the texture's name equal to its device's name.
 */
#include "platform/media/camera_texture.h"

namespace hv {

CameraTexture::CameraTexture(std::string device_name, int requested_width, int requested_height,
                             int requested_fps)
    : Texture(device_name, kWaitingSize, kWaitingSize),
      device_name_(std::move(device_name)),
      requested_width_(requested_width),
      requested_height_(requested_height),
      requested_fps_(requested_fps) {}

void CameraTexture::SetDeviceName(std::string device_name) {
  if (is_playing()) Stop();
  // Must precede the move, which leaves device_name with an unspecified value.
  SetName(device_name);
  device_name_ = std::move(device_name);
}

}  // namespace hv
