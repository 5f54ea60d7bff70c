#pragma once

#include <vector>

#include "platform/core/frame_service.h"
#include "platform/media/camera_feeds.h"

namespace hv {

class WebCameraTexture;

// The phone's cameras through the browser (getUserMedia): the back camera first and the front
// camera last, as the browser chooses them by facing mode. A browser without media devices has
// none. Playing feeds take the latest video frame at the start of each frame.
class WebCameraFeeds : public CameraFeeds, public FrameService {
 public:
  static constexpr const char* kBackCamera = "Back camera";
  static constexpr const char* kFrontCamera = "Front camera";

  WebCameraFeeds() = default;
  WebCameraFeeds(const WebCameraFeeds&) = delete;
  WebCameraFeeds& operator=(const WebCameraFeeds&) = delete;

  std::vector<CameraDevice> devices() const override;
  std::unique_ptr<CameraTexture> MakeTexture(const std::string& device_name, int width, int height,
                                             int fps) override;
  void OnFrameStart() override;

 private:
  friend class WebCameraTexture;
  std::vector<WebCameraTexture*> textures_;
};

}  // namespace hv
