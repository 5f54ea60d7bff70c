/*
 * Keeps the list of simulated cameras and drives the textures showing them. Textures enter
 * themselves in textures_ when built and leave it when destroyed, so the list holds plain pointers
 * and owns nothing. OnFrameStart advances each of them by one frame.
 */
#include "platform/backends/headless/headless_camera_feeds.h"

#include <algorithm>

#include "platform/backends/headless/headless_camera_texture.h"

namespace hv {

HeadlessCameraFeeds::HeadlessCameraFeeds(std::vector<HeadlessCamera> cameras)
    : cameras_(std::move(cameras)) {}

std::vector<HeadlessCamera> HeadlessCameraFeeds::StandardCameras(int count) {
  std::vector<HeadlessCamera> cameras;
  if (count >= 1) cameras.push_back({{"Back Camera", false}, 1280, 720, 90, false});
  if (count >= 2) cameras.push_back({{"Front Camera", true}, 1280, 720, 270, false});
  return cameras;
}

std::vector<CameraDevice> HeadlessCameraFeeds::devices() const {
  std::vector<CameraDevice> devices;
  for (const HeadlessCamera& camera : cameras_) devices.push_back(camera.device);
  return devices;
}

std::unique_ptr<CameraTexture> HeadlessCameraFeeds::MakeTexture(const std::string& device_name,
                                                                int width, int height, int fps) {
  // A start delay of 0 or less becomes 1, so the first frame arrives with the first Advance after
  // Play, not within Play.
  return std::make_unique<HeadlessCameraTexture>(*this, device_name, width, height, fps,
                                                 std::max(1, start_frames_));
}

void HeadlessCameraFeeds::OnFrameStart() {
  for (HeadlessCameraTexture* texture : textures_) texture->Advance();
}

// The first camera with the name wins. The pointer leads into cameras_, so SetCameras makes it
// invalid.
const HeadlessCamera* HeadlessCameraFeeds::Find(const std::string& device_name) const {
  for (const HeadlessCamera& camera : cameras_) {
    if (camera.device.name == device_name) return &camera;
  }
  return nullptr;
}

}  // namespace hv
