#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/audio/decoded_sound.h"
#include "platform/audio/sound_format.h"

namespace hv {

// Reads an Ogg Vorbis sound held in memory (stb_vorbis). It compiles with nothing but the
// standard library, so every build of the app, the browser's included, reads the same
// commentaries.
class OggVorbisDecoder {
 public:
  // Whether the bytes start as an Ogg stream does ("OggS").
  static bool IsOgg(std::span<const char> bytes);

  // The sound, or nothing with `error` saying why, as said of the file ("is empty"). A stream
  // whose headers say it cannot be played, or that it is longer than `max_seconds` or than a
  // clip may take decoded (SoundFormat), is refused before anything is decoded; the samples
  // are held as they decode, to the same bounds, so no header chooses what is allocated.
  static std::optional<DecodedSound> Decode(std::span<const char> bytes, double max_seconds,
                                            std::string& error);
  // The same refusals and format, every packet decoded but no sample kept.
  static std::optional<SoundFormat> Measure(std::span<const char> bytes, double max_seconds,
                                            std::string& error);
  // The format as the headers say, nothing decoded: frames from the last page, 0 when it does
  // not say. Refuses what Decode refuses before decoding.
  static std::optional<SoundFormat> Probe(std::span<const char> bytes, double max_seconds,
                                          std::string& error);
};

}  // namespace hv
