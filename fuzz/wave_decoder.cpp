#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/wave_decoder.h"

// The WAV reader of the builds without libsndfile, which the clip decoder's target does not
// reach natively: any bytes give samples that fit their channels and the length cap, or an
// error, never a crash, an out-of-bounds read or a giant allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto sound = hv::WaveDecoder::Decode(bytes, 600, error);
  if (!sound) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (sound->channels <= 0 || sound->channels > hv::WaveDecoder::kMaxChannels) std::abort();
  if (sound->sample_rate <= 0 || sound->samples.empty()) std::abort();
  if (sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0) std::abort();
  if (sound->length_seconds() > 600) std::abort();
  // Never more samples than the file has bytes to hold them.
  if (sound->samples.size() > size) std::abort();
  return 0;
}
