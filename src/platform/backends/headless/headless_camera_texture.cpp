/*
 * Simulates one camera feed as a small state machine that the owning feeds object steps once a
 * frame. Play looks up the device and copies its setup, Advance waits out the start delay and then
 * counts frames, and Paint redraws the pixels when the pattern has shifted. Stop only halts the
 * counting, so the last picture and the delivered state remain.
 */
#include "platform/backends/headless/headless_camera_texture.h"

#include <algorithm>
#include <cstddef>

namespace hv {
namespace {

constexpr unsigned char kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                       {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
constexpr std::uint64_t kFramesPerBar = 60;

}  // namespace

HeadlessCameraTexture::HeadlessCameraTexture(HeadlessCameraFeeds& feeds, std::string device_name,
                                             int width, int height, int fps, int start_frames)
    : CameraTexture(std::move(device_name), width, height, fps),
      feeds_(feeds),
      start_frames_(start_frames) {
  feeds_.textures_.push_back(this);
}

HeadlessCameraTexture::~HeadlessCameraTexture() { std::erase(feeds_.textures_, this); }

void HeadlessCameraTexture::Play() {
  // Playing again while already playing neither restarts the wait nor adds to play_count_.
  if (playing_) return;
  const HeadlessCamera* camera = feeds_.Find(device_name());
  if (camera == nullptr) return;
  // A feed started again on another device waits for that device's first frame.
  if (camera_ && camera_->device != camera->device) {
    delivered_ = false;
    SetSize(kWaitingSize, kWaitingSize);
    painted_shift_ = UINT64_MAX;
  }
  // This is a copy, so replacing the camera list leaves a running feed's setup alone until it is
  // started again.
  camera_ = *camera;
  playing_ = true;
  ++play_count_;
  frames_since_play_ = 0;
}

void HeadlessCameraTexture::Stop() { playing_ = false; }

void HeadlessCameraTexture::Advance() {
  if (!playing_) return;
  // With start_frames_ at 2, the first call counts to 1 and returns, and the second delivers. A
  // feed resumed on the same device has delivered_ set already and skips the wait.
  if (++frames_since_play_ < start_frames_ && !delivered_) return;
  if (!delivered_) {
    delivered_ = true;
    SetSize(camera_->width, camera_->height);
    // No real shift can equal UINT64_MAX, so the Paint below is certain to fill the newly sized
    // picture.
    painted_shift_ = UINT64_MAX;
  }
  ++frame_count_;
  Paint();
}

void HeadlessCameraTexture::PatternColor(int x, int width, std::uint64_t frame,
                                         std::uint8_t out[3]) {
  const int w = std::max(1, width);
  const std::uint64_t shift = frame / kFramesPerBar;
  const auto column = static_cast<std::uint64_t>(std::clamp(x, 0, w - 1));
  // Adding 8 before subtracting keeps the unsigned value from wrapping below zero. At width 1280
  // and frame 60 the shift is 1: column 0 gives (0 + 8 - 1) % 8 = 7, and column 160 gives (1 + 8 -
  // 1) % 8 = 0, so bar 0 has moved one place right.
  const auto bar =
      static_cast<std::size_t>((column * 8 / static_cast<std::uint64_t>(w) + 8 - shift % 8) % 8);
  std::copy(kBars[bar], kBars[bar] + 3, out);
}

void HeadlessCameraTexture::Paint() {
  const std::uint64_t shift = frame_count_ / kFramesPerBar;
  if (shift == painted_shift_) return;
  painted_shift_ = shift;
  const int w = width();
  const int h = height();
  const std::size_t row_bytes = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> pixels(row_bytes * static_cast<std::size_t>(h));
  std::vector<std::uint8_t> row(row_bytes);
  for (int x = 0; x < w; ++x) {
    PatternColor(x, w, frame_count_, &row[static_cast<std::size_t>(x) * 4]);
    row[static_cast<std::size_t>(x) * 4 + 3] = 255;
  }
  const int marker = std::max(1, std::min(w, h) / 8);
  for (int y = 0; y < h; ++y) {
    // A mirrored feed delivers its rows bottom up.
    const int stored_row = camera_->vertically_mirrored ? h - 1 - y : y;
    std::uint8_t* out = &pixels[static_cast<std::size_t>(stored_row) * row_bytes];
    std::copy(row.begin(), row.end(), out);
    if (y < marker) {
      // Three bytes per pixel are filled, leaving the alpha of 255 from the copied row. A 1280 ×
      // 720 feed gets a marker of 720 / 8 = 90 pixels a side.
      for (int x = 0; x < marker; ++x) std::fill_n(out + static_cast<std::size_t>(x) * 4, 3, 128);
    }
  }
  SetPixels(std::move(pixels));
}

}  // namespace hv
