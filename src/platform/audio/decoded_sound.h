#pragma once

#include <cstddef>
#include <vector>

namespace hv {

// What a sound file's decoder gives: its samples before they become a named clip.
struct DecodedSound {
  int sample_rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, -1 to 1, `channels` per frame

  double length_seconds() const {
    return sample_rate > 0 && channels > 0
               ? static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) /
                     sample_rate
               : 0;
  }
};

}  // namespace hv
