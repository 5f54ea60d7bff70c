#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/audio_clip_decoder.h"

// A sound file of a bundle is outside input: any bytes either decode into a clip within a
// sound's bounds (rate, channels, length, decoded bytes) or give an error, never a crash or a
// giant allocation; the check's measure and the header's probe agree with the decode.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto clip = hv::AudioClipDecoder::Decode("fuzz", bytes, error);
  std::string measure_error;
  const auto measured = hv::AudioClipDecoder::Measure(bytes, measure_error);
  std::string probe_error;
  const auto probed = hv::AudioClipDecoder::Probe(bytes, probe_error);
  if (!probed && probe_error.empty()) std::abort();
  if (!clip) {
    if (error.empty() || measured || measure_error != error) std::abort();
    return 0;
  }
  if (!measured || !probed) std::abort();
  if (clip->sample_rate() < hv::SoundFormat::kMinSampleRate ||
      clip->sample_rate() > hv::SoundFormat::kMaxSampleRate)
    std::abort();
  if (clip->channels() <= 0 || clip->channels() > hv::SoundFormat::kMaxChannels) std::abort();
  const std::size_t channels = static_cast<std::size_t>(clip->channels());
  if (clip->samples().size() % channels != 0) std::abort();
  if (clip->length() > hv::AudioClipDecoder::kMaxSeconds) std::abort();
  if (clip->samples().size() / channels > hv::SoundFormat::MaxFrames(clip->channels()))
    std::abort();
  if (measured->sample_rate != clip->sample_rate() || measured->channels != clip->channels() ||
      measured->frames != clip->samples().size() / channels)
    std::abort();
  if (probed->sample_rate != clip->sample_rate() || probed->channels != clip->channels())
    std::abort();
  return 0;
}
