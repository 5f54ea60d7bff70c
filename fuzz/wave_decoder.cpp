#include "platform/audio/wave_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

// The WAV reader of the builds without libsndfile, which the clip decoder's target does not
// reach natively: any bytes give samples within a sound's bounds, or an error, never a crash,
// an out-of-bounds read or a giant allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto sound = hv::WaveDecoder::Decode(bytes, 600, error);
  if (!sound) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (sound->channels <= 0 || sound->channels > hv::WaveDecoder::kMaxChannels) std::abort();
  if (sound->sample_rate < hv::SoundFormat::kMinSampleRate ||
      sound->sample_rate > hv::SoundFormat::kMaxSampleRate || sound->samples.empty())
    std::abort();
  if (sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0) std::abort();
  if (sound->length_seconds() > 600) std::abort();
  // Never more samples than the file has bytes to hold them.
  if (sound->samples.size() > size) std::abort();
  const std::size_t frames = sound->samples.size() / static_cast<std::size_t>(sound->channels);
  if (frames > hv::SoundFormat::MaxFrames(sound->channels)) std::abort();
  // The probe, which decodes nothing, says the same.
  const auto probed = hv::WaveDecoder::Probe(bytes, 600, error);
  if (!probed || probed->frames != frames || probed->sample_rate != sound->sample_rate ||
      probed->channels != sound->channels)
    std::abort();
  return 0;
}
