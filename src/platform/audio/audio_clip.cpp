/*
 * Holds a sound's length, format and samples, given at construction or fetched by a callback at
 * the first question. The getters go through Read, which runs the callback while one is set and
 * stores its result through Take. No lock guards this.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <utility>

namespace hv {

AudioClip::AudioClip(std::string name, double length_seconds)
    : Object(std::move(name)),
      length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0) {}

AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::vector<float> samples)
    : Object(std::move(name)) {
  Take(sample_rate, channels, std::move(samples));
}

AudioClip::AudioClip(std::string name, std::function<ReadResult()> read)
    : Object(std::move(name)), read_(std::move(read)) {}

void AudioClip::Take(int sample_rate, int channels, std::vector<float> samples) {
  // Whole frames only: 7 stereo samples count as 3 frames.
  length_ =
      sample_rate > 0 && channels > 0
          ? static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / sample_rate
          : 0;
  sample_rate_ = sample_rate;
  channels_ = channels;
  samples_ = std::move(samples);
}

const AudioClip& AudioClip::Read() const {
  if (read_) {
    // Reading fills in what the clip always stood for; to its users it stays the same clip.
    auto& self = const_cast<AudioClip&>(*this);
    ReadResult result = self.read_();
    if (result.samples) {
      self.Take(result.samples->sample_rate, result.samples->channels,
                std::move(result.samples->samples));
    }
    // Dropped also when reading failed for good, so the clip stays empty and is not read again.
    if (result.samples || !result.again) self.read_ = nullptr;
  }
  return *this;
}

}  // namespace hv
