#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backends/headless/headless_camera_feeds.h"
#include "platform/media/camera_texture.h"

namespace hv {

// A feed of a headless camera. Its pattern: eight upright colour bars that move one bar width
// to the right every 60 frames, and a grey square in the top-left corner, so that a picture
// shows which way the feed was turned or mirrored. The pixels are made again only when the
// bars move.
class HeadlessCameraTexture : public CameraTexture {
  HV_KIND(HeadlessCameraTexture)

 public:
  HeadlessCameraTexture(HeadlessCameraFeeds& feeds, std::string device_name, int width, int height,
                        int fps, int start_frames);
  ~HeadlessCameraTexture() override;
  HeadlessCameraTexture(const HeadlessCameraTexture&) = delete;
  HeadlessCameraTexture& operator=(const HeadlessCameraTexture&) = delete;

  void Play() override;
  void Stop() override;
  bool is_playing() const override { return playing_; }
  int video_rotation_angle() const override { return delivered_ ? camera_->rotation : 0; }
  bool video_vertically_mirrored() const override {
    return delivered_ && camera_->vertically_mirrored;
  }
  std::uint64_t frame_count() const override { return frame_count_; }
  // Times the feed was started, for tests.
  int play_count() const { return play_count_; }

  // The colour of the bar under column `x` of a `width`-wide pattern at frame `frame`.
  static void PatternColor(int x, int width, std::uint64_t frame, std::uint8_t out[3]);

 private:
  friend class HeadlessCameraFeeds;
  // One frame of the feeds' clock.
  void Advance();
  void Paint();

  HeadlessCameraFeeds& feeds_;
  int start_frames_;
  bool playing_ = false;
  bool delivered_ = false;                // the first frame has arrived
  std::optional<HeadlessCamera> camera_;  // the device's setup, from the first Play on
  int frames_since_play_ = 0;
  int play_count_ = 0;
  std::uint64_t frame_count_ = 0;
  std::uint64_t painted_shift_ = UINT64_MAX;
};

}  // namespace hv
