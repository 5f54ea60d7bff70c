#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/audio/decoded_sound.h"

namespace hv {

// Reads an Ogg Vorbis sound held in memory (stb_vorbis). It compiles with nothing but the
// standard library, so every build of the app, the browser's included, reads the same
// commentaries.
class OggVorbisDecoder {
 public:
  // Whether the bytes start as an Ogg stream does ("OggS").
  static bool IsOgg(std::span<const char> bytes);

  // The sound, or nothing with `error` saying why, as said of the file ("is empty"). A stream
  // that says it is longer than `max_seconds` is refused before anything is decoded, so a
  // lying header cannot ask for any amount of memory.
  static std::optional<DecodedSound> Decode(std::span<const char> bytes, double max_seconds,
                                            std::string& error);
};

}  // namespace hv
