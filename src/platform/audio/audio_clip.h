#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace hv {

// A sound known by its name and length, with its samples when it was read from a file: what a
// real output plays, while the headless one only needs the length.
class AudioClip : public Object {
  HV_KIND(AudioClip)

 public:
  // A negative length counts as an empty clip.
  AudioClip(std::string name, double length_seconds);
  // Interleaved samples from -1 to 1, `channels` per frame; the length follows from them.
  AudioClip(std::string name, int sample_rate, int channels, std::vector<float> samples);

  double length() const { return length_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  double length_;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::vector<float> samples_;
};

}  // namespace hv
