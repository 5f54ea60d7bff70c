#include "platform/backends/web/web_camera_feeds.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/backends/web/web_camera_texture.h"
#include "platform/core/frame_loop.h"

namespace hv {
namespace {

// clang-format off
EM_JS(int, hv_web_has_cameras, (), {
  return typeof navigator !== "undefined" && navigator.mediaDevices &&
         typeof navigator.mediaDevices.getUserMedia === "function" ? 1 : 0;
});
// clang-format on

}  // namespace

std::vector<CameraDevice> WebCameraFeeds::devices() const {
  if (!hv_web_has_cameras()) return {};
  return {CameraDevice{kBackCamera, false}, CameraDevice{kFrontCamera, true}};
}

std::unique_ptr<CameraTexture> WebCameraFeeds::MakeTexture(const std::string& device_name,
                                                           int width, int height, int fps) {
  return std::make_unique<WebCameraTexture>(*this, device_name, width, height, fps);
}

void WebCameraFeeds::OnFrameStart() {
  // The pointers do not own the textures; for a stopped one Update returns at once.
  for (WebCameraTexture* texture : textures_) texture->Update();
}

}  // namespace hv
