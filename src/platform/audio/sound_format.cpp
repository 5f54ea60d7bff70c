#include "platform/audio/sound_format.h"

namespace hv {

double SoundFormat::length_seconds() const {
  return sample_rate > 0 ? static_cast<double>(frames) / sample_rate : 0;
}

std::uint64_t SoundFormat::MaxFrames(int channels) {
  return channels > 0 ? kMaxDecodedBytes / (sizeof(float) * static_cast<std::uint64_t>(channels))
                      : 0;
}

std::optional<std::string> SoundFormat::Unplayable(std::int64_t sample_rate,
                                                   std::int64_t channels) {
  if (channels <= 0 || sample_rate <= 0) return "has no channels or no sample rate";
  if (channels > kMaxChannels) {
    return "has " + std::to_string(channels) + " channels, more than the " +
           std::to_string(kMaxChannels) + " a sound may have";
  }
  if (sample_rate < kMinSampleRate || sample_rate > kMaxSampleRate) {
    return "has a sample rate of " + std::to_string(sample_rate) + " Hz; players take " +
           std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) + " Hz";
  }
  return std::nullopt;
}

std::optional<std::string> SoundFormat::TooLong(double max_seconds) const {
  if (length_seconds() > max_seconds) {
    return "is longer than " + std::to_string(static_cast<int>(max_seconds)) + " seconds";
  }
  if (frames > MaxFrames(channels)) return TooLarge();
  return std::nullopt;
}

std::string SoundFormat::TooLarge() {
  return "decodes to more than " + std::to_string(kMaxDecodedBytes >> 20) +
         " MiB of samples, the most a sound may take: shorten it, make it mono or lower its "
         "sample rate";
}

}  // namespace hv
