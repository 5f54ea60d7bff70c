#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/decoded_sound.h"
#include "platform/audio/sound_format.h"

namespace hv {

// Reads a sound file held in memory into a clip of float samples: Ogg Vorbis in every build
// (OggVorbisDecoder); where libsndfile is there (the native builds) WAV and the other formats it
// knows (FLAC, AIFF); without it (the browser's build) WAV through WaveDecoder, which gives the
// same samples.
class AudioClipDecoder {
 public:
  // Longest sound read. Every sound is also held to SoundFormat's bounds: the rates players
  // take, at most 8 channels, and what a clip may take decoded.
  static constexpr double kMaxSeconds = 600;

  // The clip, or nullptr with `error` saying why, as said of the file ("holds no sound"). No
  // header sizes an allocation: samples are held as they decode.
  static std::unique_ptr<AudioClip> Decode(std::string name, std::span<const char> bytes,
                                           std::string& error);
  // The same, as samples not yet made a clip.
  static std::optional<DecodedSound> DecodeSamples(std::span<const char> bytes, std::string& error);
  // What DecodeSamples would give but the samples: the whole sound decoded in blocks, none
  // kept, so a check of many long sounds holds none of them.
  static std::optional<SoundFormat> Measure(std::span<const char> bytes, std::string& error);
  // The format as the file's header says (frames 0 when it does not say), nothing decoded;
  // refused where DecodeSamples refuses before decoding.
  static std::optional<SoundFormat> Probe(std::span<const char> bytes, std::string& error);
};

}  // namespace hv
