#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/audio_clip_decoder.h"

// A sound file of a bundle is outside input: any bytes either decode into a clip whose samples
// fit its channels and length, or give an error, never a crash or a giant allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto clip = hv::AudioClipDecoder::Decode(
      "fuzz", std::span<const char>(reinterpret_cast<const char*>(data), size), error);
  if (!clip) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (clip->channels() <= 0 || clip->sample_rate() <= 0) std::abort();
  if (clip->samples().size() % static_cast<std::size_t>(clip->channels()) != 0) std::abort();
  if (clip->length() > hv::AudioClipDecoder::kMaxSeconds) std::abort();
  return 0;
}
