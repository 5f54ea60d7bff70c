#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/audio/decoded_sound.h"
#include "platform/audio/sound_format.h"

namespace hv {

// Reads a RIFF WAVE sound held in memory: PCM of 8 (unsigned), 16, 24 or 32 bits, IEEE float
// of 32 or 64 bits, plain or as WAVE_FORMAT_EXTENSIBLE, 1 to 8 channels. It needs nothing but
// the standard library, so the builds without libsndfile (the browser's) read WAV files too,
// into the same samples libsndfile gives.
class WaveDecoder {
 public:
  static constexpr int kMaxChannels = SoundFormat::kMaxChannels;

  // Whether the bytes start as a WAV file does ("RIFF", a size, "WAVE").
  static bool IsWave(std::span<const char> bytes);

  // The sound, or nothing with `error` saying why, as said of the file ("has no data
  // chunk"). A sound that cannot be played, or longer than `max_seconds` or than a clip may
  // take decoded (SoundFormat), is refused before anything is allocated; what is allocated
  // never exceeds what the file holds. A data chunk that runs past the end of the file gives
  // the whole frames that are there.
  static std::optional<DecodedSound> Decode(std::span<const char> bytes, double max_seconds,
                                            std::string& error);
  // The format and frames Decode would give, or its refusal, with nothing decoded.
  static std::optional<SoundFormat> Probe(std::span<const char> bytes, double max_seconds,
                                          std::string& error);
};

}  // namespace hv
