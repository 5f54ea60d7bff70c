#include "platform/audio/ogg_vorbis_decoder.h"

#include <climits>
#include <cstring>

// The one translation unit that holds the decoder's implementation.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace hv {
namespace {

std::string ErrorText(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "cannot be decoded: not enough memory";
    case VORBIS_unexpected_eof:
      return "ends before its sound does (a truncated file?)";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
    case VORBIS_incorrect_stream_serial_number:
    case VORBIS_invalid_stream_structure_version:
    case VORBIS_missing_capture_pattern:
    case VORBIS_continued_packet_flag_invalid:
    case VORBIS_cant_find_last_page:
    case VORBIS_seek_failed:
      return "is not a well-formed Ogg Vorbis stream (error " + std::to_string(code) + ")";
    default:
      return "cannot be decoded as Ogg Vorbis (error " + std::to_string(code) + ")";
  }
}

}  // namespace

bool OggVorbisDecoder::IsOgg(std::span<const char> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<DecodedSound> OggVorbisDecoder::Decode(std::span<const char> bytes,
                                                     double max_seconds, std::string& error) {
  error.clear();
  if (bytes.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "is too large";
    return std::nullopt;
  }
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &code, nullptr);
  if (!vorbis) {
    error = ErrorText(code);
    return std::nullopt;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  std::optional<DecodedSound> sound;
  const unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
  if (info.channels <= 0 || info.sample_rate == 0) {
    error = "has no channels or no sample rate";
  } else if (static_cast<double>(frames) / info.sample_rate > max_seconds) {
    error = "is longer than " + std::to_string(static_cast<int>(max_seconds)) + " seconds";
  } else {
    DecodedSound decoded;
    decoded.sample_rate = static_cast<int>(info.sample_rate);
    decoded.channels = info.channels;
    decoded.samples.reserve(static_cast<std::size_t>(frames) *
                            static_cast<std::size_t>(info.channels));
    // A stream may hold more than its last page says; the cap holds for what is decoded too.
    const auto cap = static_cast<std::size_t>(max_seconds * info.sample_rate) *
                     static_cast<std::size_t>(info.channels);
    float block[4096];
    const int per_call = static_cast<int>(sizeof(block) / sizeof(block[0]));
    for (;;) {
      const int got =
          stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, block, per_call);
      if (got <= 0) break;
      decoded.samples.insert(
          decoded.samples.end(), block,
          block + static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
      if (decoded.samples.size() > cap) break;
    }
    if (decoded.samples.size() > cap) {
      error = "is longer than " + std::to_string(static_cast<int>(max_seconds)) + " seconds";
    } else if (decoded.samples.empty()) {
      error = "holds no sound";
    } else {
      sound = std::move(decoded);
    }
  }
  stb_vorbis_close(vorbis);
  return sound;
}

}  // namespace hv
