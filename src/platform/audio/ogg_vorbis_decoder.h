#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hv {

// Reads an Ogg Vorbis sound held in memory (stb_vorbis). It compiles with nothing but the
// standard library, so every build of the app, the browser's included, reads the same
// commentaries.
class OggVorbisDecoder {
 public:
  struct Sound {
    int sample_rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1 to 1, `channels` per frame

    double length_seconds() const {
      return sample_rate > 0 && channels > 0
                 ? static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) /
                       sample_rate
                 : 0;
    }
  };

  // Whether the bytes start as an Ogg stream does ("OggS").
  static bool IsOgg(std::span<const char> bytes);

  // The sound, or nothing with `error` saying why, as said of the file ("is empty"). A stream that says it is longer than
  // `max_seconds` is refused before anything is decoded, so a lying header cannot ask for
  // any amount of memory.
  static std::optional<Sound> Decode(std::span<const char> bytes, double max_seconds,
                                     std::string& error);
};

}  // namespace hv
