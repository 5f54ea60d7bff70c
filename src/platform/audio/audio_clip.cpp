#include "platform/audio/audio_clip.h"

#include <cmath>
#include <utility>

namespace hv {

AudioClip::AudioClip(std::string name, double length_seconds)
    : Object(std::move(name)),
      length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0) {}

AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::vector<float> samples)
    : Object(std::move(name)),
      length_(sample_rate > 0 && channels > 0
                  ? static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) /
                        sample_rate
                  : 0),
      sample_rate_(sample_rate),
      channels_(channels),
      samples_(std::move(samples)) {}

}  // namespace hv
