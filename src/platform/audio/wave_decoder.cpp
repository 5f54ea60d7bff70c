#include "platform/audio/wave_decoder.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/sound_format.h"

namespace hv {
namespace {

constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kIeeeFloat = 0x0003;
constexpr std::uint16_t kExtensible = 0xFFFE;

// What follows the format tag in the subformat GUID of every standard extensible format.
constexpr unsigned char kSubformatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint32_t Byte(const char* p, int i) { return static_cast<unsigned char>(p[i]); }
std::uint16_t U16(const char* p) {
  return static_cast<std::uint16_t>(Byte(p, 0) | Byte(p, 1) << 8);
}
std::uint32_t U32(const char* p) {
  return Byte(p, 0) | Byte(p, 1) << 8 | Byte(p, 2) << 16 | Byte(p, 3) << 24;
}
std::uint64_t U64(const char* p) { return U32(p) | std::uint64_t{U32(p + 4)} << 32; }

// The browser toolchain's library has no std::bit_cast yet.
template <typename To, typename From>
To BitCast(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

enum class Encoding { kUnsigned8, kSigned16, kSigned24, kSigned32, kFloat32, kFloat64 };

struct Format {
  Encoding encoding = Encoding::kSigned16;
  std::size_t sample_bytes = 2;
  int channels = 0;
  int sample_rate = 0;
};

std::string CannotRead(const std::string& what) {
  return "uses a format this build cannot read (" + what + ")";
}

std::string FormatName(std::uint16_t tag) {
  switch (tag) {
    case 0x0002:
      return "ADPCM";
    case 0x0006:
      return "A-law";
    case 0x0007:
      return "mu-law";
    case 0x0011:
      return "IMA ADPCM";
    case 0x0031:
      return "GSM 6.10";
    case 0x0050:
      return "MPEG";
    case 0x0055:
      return "MP3";
    default: {
      char name[24];
      std::snprintf(name, sizeof name, "format 0x%04X", static_cast<unsigned>(tag));
      return name;
    }
  }
}

// The format chunk's body read, or nothing with `error` saying why.
std::optional<Format> ReadFormat(std::span<const char> body, std::string& error) {
  if (body.size() < 16) {
    error = "has a format chunk too short to describe its sound";
    return std::nullopt;
  }
  std::uint16_t tag = U16(body.data());
  const std::uint16_t channels = U16(body.data() + 2);
  const std::uint32_t rate = U32(body.data() + 4);
  const std::uint16_t bits = U16(body.data() + 14);
  if (tag == kExtensible) {
    // After the extension's size, valid bits and channel mask: the subformat GUID, whose
    // first two bytes are the format tag. Samples are read by their container's size, as
    // libsndfile does, whatever the valid bits say.
    if (body.size() < 40) {
      error = "has an extensible format chunk too short to name its subformat";
      return std::nullopt;
    }
    if (std::memcmp(body.data() + 26, kSubformatTail, sizeof kSubformatTail) != 0) {
      error = CannotRead("an unknown extensible subformat");
      return std::nullopt;
    }
    tag = U16(body.data() + 24);
  }
  if (auto unplayable = SoundFormat::Unplayable(rate, channels)) {
    error = std::move(*unplayable);
    return std::nullopt;
  }
  Format format;
  format.channels = channels;
  format.sample_rate = static_cast<int>(rate);
  if (tag == kPcm && bits >= 1 && bits <= 32) {
    // Fewer bits than a whole number of bytes sit in the high bits of the next size up.
    format.sample_bytes = (bits + 7u) / 8u;
    constexpr Encoding kBySize[] = {Encoding::kUnsigned8, Encoding::kSigned16, Encoding::kSigned24,
                                    Encoding::kSigned32};
    format.encoding = kBySize[format.sample_bytes - 1];
  } else if (tag == kIeeeFloat && (bits == 32 || bits == 64)) {
    format.sample_bytes = bits / 8u;
    format.encoding = bits == 32 ? Encoding::kFloat32 : Encoding::kFloat64;
  } else if (tag == kPcm || tag == kIeeeFloat) {
    error = CannotRead(std::to_string(bits) + "-bit " + (tag == kPcm ? "PCM" : "float"));
    return std::nullopt;
  } else {
    error = CannotRead(FormatName(tag));
    return std::nullopt;
  }
  return format;
}

// The scaling is libsndfile's, so that both builds play the same samples: a signed integer
// of n bits over 2^(n-1), computed in float.
float Sample(Encoding encoding, const char* p) {
  switch (encoding) {
    case Encoding::kUnsigned8:
      return static_cast<float>(static_cast<int>(Byte(p, 0)) - 128) * (1.0f / 128);
    case Encoding::kSigned16:
      return static_cast<float>(static_cast<std::int16_t>(U16(p))) * (1.0f / 32768);
    case Encoding::kSigned24:
      return static_cast<float>(
                 static_cast<std::int32_t>(Byte(p, 0) << 8 | Byte(p, 1) << 16 | Byte(p, 2) << 24)) *
             (1.0f / 2147483648.0f);
    case Encoding::kSigned32:
      return static_cast<float>(static_cast<std::int32_t>(U32(p))) * (1.0f / 2147483648.0f);
    case Encoding::kFloat32:
      return BitCast<float>(U32(p));
    case Encoding::kFloat64: {
      // Out of float's range a double becomes an infinity, as the hardware's conversion does.
      const double value = BitCast<double>(U64(p));
      constexpr float kInfinity = std::numeric_limits<float>::infinity();
      if (value > FLT_MAX) return kInfinity;
      if (value < -FLT_MAX) return -kInfinity;
      return static_cast<float>(value);
    }
  }
  return 0;
}

}  // namespace

bool WaveDecoder::IsWave(std::span<const char> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

namespace {

struct Layout {
  Format format;
  std::span<const char> data;
  std::size_t frames = 0;  // whole frames in the data the file holds
};

// The format and data chunks found, the sound checked against every bound before anything is
// decoded; or nothing with `error` saying why.
std::optional<Layout> Parse(std::span<const char> bytes, double max_seconds, std::string& error) {
  error.clear();
  if (bytes.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  if (!WaveDecoder::IsWave(bytes)) {
    error = "is not a WAV file";
    return std::nullopt;
  }
  // The chunks, in any order, after the RIFF header. The RIFF size is not trusted (writers
  // get it wrong; libsndfile ignores it too): the file's own end is where the chunks stop.
  std::optional<std::span<const char>> format_body;
  std::optional<std::span<const char>> data;
  bool cut_short = false;
  std::size_t at = 12;
  while (!format_body || !data) {
    if (bytes.size() - at < 8) {
      cut_short = at != bytes.size();
      break;
    }
    const char* header = bytes.data() + at;
    const std::uint64_t size = U32(header + 4);
    const std::size_t body = at + 8;
    const std::size_t left = bytes.size() - body;
    if (std::memcmp(header, "data", 4) == 0) {
      // A data chunk that runs past the end (or says 0xFFFFFFFF, as a writer that could not
      // seek back does) holds what is there.
      if (!data)
        data = bytes.subspan(body, static_cast<std::size_t>(std::min<std::uint64_t>(size, left)));
    } else if (std::memcmp(header, "fmt ", 4) == 0 && !format_body) {
      if (size > left) {
        cut_short = true;
        break;
      }
      format_body = bytes.subspan(body, static_cast<std::size_t>(size));
    }
    // A chunk of an odd size is followed by a pad byte.
    const std::uint64_t next = body + size + (size & 1);
    if (next > bytes.size()) {
      cut_short = true;
      break;
    }
    at = static_cast<std::size_t>(next);
  }
  if (!data) {
    error = cut_short ? "is cut short" : "has no data chunk";
    return std::nullopt;
  }
  if (!format_body) {
    error = "has no format chunk";
    return std::nullopt;
  }
  const std::optional<Format> format = ReadFormat(*format_body, error);
  if (!format) return std::nullopt;

  // Only whole frames count, and only those in the file: no header chooses the allocation.
  const std::size_t frames =
      data->size() / (format->sample_bytes * static_cast<std::size_t>(format->channels));
  if (auto too_long =
          SoundFormat{format->sample_rate, format->channels, frames}.TooLong(max_seconds)) {
    error = std::move(*too_long);
    return std::nullopt;
  }
  if (frames == 0) {
    error = "holds no sound";
    return std::nullopt;
  }
  return Layout{*format, *data, frames};
}

}  // namespace

std::optional<SoundFormat> WaveDecoder::Probe(std::span<const char> bytes, double max_seconds,
                                              std::string& error) {
  const std::optional<Layout> layout = Parse(bytes, max_seconds, error);
  if (!layout) return std::nullopt;
  return SoundFormat{layout->format.sample_rate, layout->format.channels, layout->frames};
}

std::optional<DecodedSound> WaveDecoder::Decode(std::span<const char> bytes, double max_seconds,
                                                std::string& error) {
  const std::optional<Layout> layout = Parse(bytes, max_seconds, error);
  if (!layout) return std::nullopt;
  DecodedSound sound;
  sound.sample_rate = layout->format.sample_rate;
  sound.channels = layout->format.channels;
  sound.samples.resize(layout->frames * static_cast<std::size_t>(layout->format.channels));
  const char* in = layout->data.data();
  for (float& sample : sound.samples) {
    sample = Sample(layout->format.encoding, in);
    in += layout->format.sample_bytes;
  }
  return sound;
}

}  // namespace hv
