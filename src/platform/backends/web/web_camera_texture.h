#pragma once

#include <cstdint>

#include "platform/media/camera_texture.h"

namespace hv {

class WebCameraFeeds;

// One camera's feed in the browser: a media stream played by a hidden video element, whose
// newest frame is copied into the texture's pixels at the start of each frame.
class WebCameraTexture : public CameraTexture {
  HV_KIND(WebCameraTexture)

 public:
  WebCameraTexture(WebCameraFeeds& feeds, std::string device_name, int width, int height, int fps);
  ~WebCameraTexture() override;
  WebCameraTexture(const WebCameraTexture&) = delete;
  WebCameraTexture& operator=(const WebCameraTexture&) = delete;

  void Play() override;
  void Stop() override;
  bool is_playing() const override { return stream_ != 0; }
  // The browser turns and orients the picture itself.
  int video_rotation_angle() const override { return 0; }
  bool video_vertically_mirrored() const override { return false; }
  std::uint64_t frame_count() const override { return frame_count_; }

  // Takes the video's newest frame, if it has one the texture does not.
  void Update();

 private:
  WebCameraFeeds& feeds_;
  int stream_ = 0;  // the page's handle of the stream, 0 while stopped
  std::uint64_t frame_count_ = 0;
};

}  // namespace hv
