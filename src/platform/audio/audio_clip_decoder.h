#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/decoded_sound.h"

namespace hv {

// Reads a sound file held in memory into a clip of float samples: Ogg Vorbis in every build
// (OggVorbisDecoder); where libsndfile is there (the native builds) WAV and the other formats it
// knows (FLAC, AIFF); without it (the browser's build) WAV through WaveDecoder, which gives the
// same samples.
class AudioClipDecoder {
 public:
  // Longest sound read, so that a lying header cannot ask for any amount of memory.
  static constexpr double kMaxSeconds = 600;

  // The clip, or nullptr with `error` saying why.
  static std::unique_ptr<AudioClip> Decode(std::string name, std::span<const char> bytes,
                                           std::string& error);
  // The same, as samples not yet made a clip.
  static std::optional<DecodedSound> DecodeSamples(std::span<const char> bytes, std::string& error);
};

}  // namespace hv
