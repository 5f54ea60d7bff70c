#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/camera_texture.h"

namespace hv {

class DesktopCameraFeeds;

// One Video4Linux2 capture: motion JPEG when the camera offers it at the size asked for,
// else YUYV, streamed through memory-mapped buffers. Frames are turned into RGBA as they are
// taken. A camera that cannot be opened or started is logged and the feed does not play.
class DesktopCameraTexture : public CameraTexture {
  HV_KIND(DesktopCameraTexture)

 public:
  DesktopCameraTexture(DesktopCameraFeeds& feeds, std::string device_name, int width, int height,
                       int fps);
  ~DesktopCameraTexture() override;
  DesktopCameraTexture(const DesktopCameraTexture&) = delete;
  DesktopCameraTexture& operator=(const DesktopCameraTexture&) = delete;

  void Play() override;
  void Stop() override;
  bool is_playing() const override { return fd_ >= 0; }
  int video_rotation_angle() const override { return 0; }
  bool video_vertically_mirrored() const override { return false; }
  std::uint64_t frame_count() const override { return frame_count_; }

  // YUYV (two pixels in four bytes: Y0 U Y1 V, BT.601 studio range) to RGBA. False when
  // `yuyv` is shorter than the picture.
  static bool YuyvToRgba(std::string_view yuyv, int width, int height,
                         std::vector<unsigned char>& rgba);
  // A motion JPEG frame to RGBA; cameras that leave out the Huffman tables get the standard
  // ones. False when it cannot be decoded.
  static bool MjpegToRgba(std::string_view jpeg, int& width, int& height,
                          std::vector<unsigned char>& rgba);

 private:
  friend class DesktopCameraFeeds;
  // Takes the newest frame that has arrived, if any.
  void Poll();
  bool Start(const std::string& node);
  void Release();

  struct Buffer {
    void* start = nullptr;
    std::size_t length = 0;
  };

  DesktopCameraFeeds& feeds_;
  int fd_ = -1;
  std::uint32_t format_ = 0;
  int frame_width_ = 0;
  int frame_height_ = 0;
  std::vector<Buffer> buffers_;
  std::vector<std::uint8_t> decoded_;
  std::uint64_t frame_count_ = 0;
};

}  // namespace hv
