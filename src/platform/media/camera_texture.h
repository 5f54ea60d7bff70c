#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace hv {

// The live picture of one camera device. Its size is the feed's: a small placeholder
// (kWaitingSize a side) until the first frame has arrived, then what the device delivers,
// which need not be the size asked for. Each frame replaces the texture's pixels.
class CameraTexture : public Texture {
 public:
  enum class FilterMode { kPoint, kBilinear, kTrilinear };

  static constexpr int kWaitingSize = 16;

  CameraTexture(std::string device_name, int requested_width, int requested_height,
                int requested_fps);

  const std::string& device_name() const { return device_name_; }
  // Binds the feed to another device; a playing feed is stopped first.
  void SetDeviceName(std::string device_name);
  // 0 where the default settings were asked for.
  int requested_width() const { return requested_width_; }
  int requested_height() const { return requested_height_; }
  int requested_fps() const { return requested_fps_; }

  FilterMode filter_mode() const { return filter_mode_; }
  void SetFilterMode(FilterMode mode) { filter_mode_ = mode; }

  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool is_playing() const = 0;
  // Clockwise turn of the picture relative to the device's natural orientation, in degrees.
  virtual int video_rotation_angle() const = 0;
  // Whether the rows arrive bottom up.
  virtual bool video_vertically_mirrored() const = 0;

  // The latest frame is the texture's pixels, empty until the first frame.
  // Frames delivered since the texture was made, so that a drawer knows when to upload again.
  virtual std::uint64_t frame_count() const = 0;

 protected:
  using Texture::SetSize;

 private:
  std::string device_name_;
  int requested_width_;
  int requested_height_;
  int requested_fps_;
  FilterMode filter_mode_ = FilterMode::kBilinear;
};

}  // namespace hv
