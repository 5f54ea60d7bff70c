#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hv {

// A sound's rate, channels and length, as its header says or as decoding it found, and the
// bounds every sound of a visit stays within: a sound file is outside input, and its clip is
// held decoded, as floats, while it plays.
struct SoundFormat {
  // The rates every browser's player takes, the narrowest range among them.
  static constexpr int kMinSampleRate = 8000;
  static constexpr int kMaxSampleRate = 192000;
  static constexpr int kMaxChannels = 8;
  // What one clip may take decoded: six minutes of stereo at 44.1 kHz, over ten of mono.
  static constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t{128} << 20;

  int sample_rate = 0;
  int channels = 0;
  std::uint64_t frames = 0;

  double length_seconds() const;

  // The most frames a clip of `channels` may hold decoded.
  static std::uint64_t MaxFrames(int channels);

  // Why a sound of this rate and these channels is not played, as said of its file ("has 9
  // channels, ..."), or nothing.
  static std::optional<std::string> Unplayable(std::int64_t sample_rate, std::int64_t channels);
  // Why a sound of `frames` frames is not taken: longer than `max_seconds`, or more than a clip
  // may take decoded; or nothing.
  std::optional<std::string> TooLong(double max_seconds) const;
  // The refusal of a sound whose decoding went past MaxFrames.
  static std::string TooLarge();
};

}  // namespace hv
