#pragma once

namespace hv {

// The frame clock. Time accumulates in double precision so long runs keep exact sums; the
// float views are what gameplay code reads.
class Clock {
 public:
  // Moves to the next frame after `real_delta` seconds of real time.
  void Advance(double real_delta);

  // Scaled seconds at the start of the current frame.
  float time() const { return static_cast<float>(time_); }
  double time_precise() const { return time_; }
  // Scaled seconds between the previous frame and this one.
  float delta_time() const { return static_cast<float>(delta_); }
  // Real seconds since the start, unaffected by the time scale.
  float real_time() const { return static_cast<float>(real_time_); }
  double real_time_precise() const { return real_time_; }
  float real_delta_time() const { return static_cast<float>(real_delta_); }

  float time_scale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

  // Frames per second the app asks for; -1 lets the platform choose.
  int target_frame_rate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  // What the platform chooses: the battery-saving rate, which the settings show as the
  // choice until the visitor makes one.
  static constexpr int kPlatformFrameRate = 30;
  // Frames per second the window and the page draw: the target, or the platform's choice.
  int frame_rate() const {
    return target_frame_rate_ > 0 ? target_frame_rate_ : kPlatformFrameRate;
  }

  // Real seconds per frame of the headless run (1/60 unless changed).
  double frame_delta() const { return frame_delta_; }
  void SetFrameDelta(double seconds) { frame_delta_ = seconds; }

  unsigned long long frame_count() const { return frame_count_; }

 private:
  double time_ = 0;
  double delta_ = 0;
  double real_time_ = 0;
  double real_delta_ = 0;
  float time_scale_ = 1;
  int target_frame_rate_ = -1;
  double frame_delta_ = 1.0 / 60.0;
  unsigned long long frame_count_ = 0;
};

}  // namespace hv
