#include "platform/audio/ogg_vorbis_decoder.h"

#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/sound_format.h"

namespace hv::vorbis_support {
namespace {

// Every block the decoder holds, so that what it forgets to free on a malformed stream is
// freed when the decoding ends. Blocks start zeroed: on some error paths the decoder frees
// pointers it never set.
struct alignas(std::max_align_t) Header {
  Header* previous;
  Header* next;
  std::size_t size;
};
thread_local Header* live = nullptr;

// No well-formed stream asks for a block near this; a lying one is refused it.
constexpr std::size_t kLargestBlock = std::size_t{256} << 20;

void* Allocate(std::size_t size) {
  if (size > kLargestBlock) return nullptr;
  auto* header = static_cast<Header*>(std::calloc(1, sizeof(Header) + size));
  if (!header) return nullptr;
  header->size = size;
  header->next = live;
  if (live) live->previous = header;
  live = header;
  return header + 1;
}

void Release(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->previous) header->previous->next = header->next;
  if (header->next) header->next->previous = header->previous;
  if (live == header) live = header->next;
  std::free(header);
}

void* Resize(void* block, std::size_t size) {
  if (!block) return Allocate(size);
  void* moved = Allocate(size);
  if (!moved) return nullptr;
  const std::size_t kept = (static_cast<Header*>(block) - 1)->size;
  std::memcpy(moved, block, kept < size ? kept : size);
  Release(block);
  return moved;
}

// Frees what the decoding of one stream left behind.
void ReleaseAll() {
  while (live) Release(live + 1);
}

// The decoder takes (int) floor(x) of powers that a stream's codebook sizes can push past the
// int range, which is undefined; clamped, the codebook's sizes come out right or are refused.
double IntFloor(double x) {
  if (!(x == x)) return 0;  // NaN
  return std::clamp(std::floor(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
}

}  // namespace
}  // namespace hv::vorbis_support

// The one translation unit that holds the decoder's implementation, its allocations tracked
// and its floors clamped.
#define malloc(size) ::hv::vorbis_support::Allocate(size)
#define free(block) ::hv::vorbis_support::Release(block)
#define realloc(block, size) ::hv::vorbis_support::Resize(block, size)
#define floor(x) ::hv::vorbis_support::IntFloor(x)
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
#undef malloc
#undef free
#undef realloc
#undef floor

namespace hv {
namespace {

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// The first three packets of the stream of the first page (identification, comments, setup),
// or fewer when the bytes end or stop being Ogg pages before them.
std::vector<std::string> HeaderPackets(std::span<const char> bytes) {
  std::vector<std::string> packets(1);
  std::size_t at = 0;
  std::optional<std::uint32_t> serial;
  while (at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
    const std::string page_head(bytes.data() + at, 27);
    const std::size_t segments = static_cast<unsigned char>(page_head[26]);
    std::size_t body = at + 27 + segments;
    if (body > bytes.size()) break;
    const bool ours = !serial || *serial == Le32(page_head, 14);
    if (!serial) serial = Le32(page_head, 14);
    for (std::size_t s = 0; s < segments; ++s) {
      const std::size_t lace = static_cast<unsigned char>(bytes[at + 27 + s]);
      if (body + lace > bytes.size()) return {packets.begin(), packets.end() - 1};
      if (ours) {
        packets.back().append(bytes.data() + body, lace);
        if (lace < 255) {
          if (packets.size() == 3) return packets;
          packets.emplace_back();
        }
      }
      body += lace;
    }
    at = body;
  }
  packets.pop_back();  // unfinished
  return packets;
}

// Whether the comment header's lengths all lie inside it. The decoder trusts them, and a
// lying count sends it past its own error handling.
bool CommentsHoldTogether(const std::string& packet) {
  if (packet.size() < 7 || packet[0] != 3 || packet.compare(1, 6, "vorbis") != 0) return false;
  std::size_t at = 7;
  auto length = [&](std::uint32_t& value) {
    if (packet.size() - at < 4) return false;
    value = Le32(packet, at);
    at += 4;
    return true;
  };
  std::uint32_t vendor = 0, count = 0;
  if (!length(vendor) || vendor > packet.size() - at) return false;
  at += vendor;
  if (!length(count) || count > (packet.size() - at) / 4) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t comment = 0;
    if (!length(comment) || comment > packet.size() - at) return false;
    at += comment;
  }
  return true;
}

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

struct Identification {
  std::int64_t sample_rate = 0;
  std::int64_t channels = 0;
};

// The identification header's rate and channels, when the packet is one.
std::optional<Identification> Identify(const std::string& packet) {
  if (packet.size() < 16 || packet[0] != 1 || packet.compare(1, 6, "vorbis") != 0) {
    return std::nullopt;
  }
  return Identification{Le32(packet, 12), static_cast<unsigned char>(packet[11])};
}

// Adds decoded samples, growing the buffer as they come but never past `most`: no header
// chooses how much is held.
void Append(std::vector<float>& samples, const float* from, std::size_t count, std::size_t most) {
  if (samples.size() + count > samples.capacity()) {
    samples.reserve(std::min(std::max(samples.capacity() * 2, samples.size() + count), most));
  }
  samples.insert(samples.end(), from, from + count);
}

enum class Depth { kHeader, kWhole };

// The stream's format, read as deep as asked: its headers only, or every packet decoded (into
// `samples` when given). Frames are those decoded, or with kHeader what the last page says
// (0 when it says nothing).
std::optional<SoundFormat> Read(std::span<const char> bytes, double max_seconds, std::string& error,
                                Depth depth, std::vector<float>* samples) {
  error.clear();
  if (bytes.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "is too large";
    return std::nullopt;
  }
  if (!OggVorbisDecoder::IsOgg(bytes)) {
    error = ErrorText(VORBIS_missing_capture_pattern);
    return std::nullopt;
  }
  // The decoder reads its headers from packets it trusts; they are checked first.
  const std::vector<std::string> headers = HeaderPackets(bytes);
  if (headers.size() < 3) {
    error = "is not a whole Ogg Vorbis stream: it ends within its headers (a truncated file?)";
    return std::nullopt;
  }
  if (!CommentsHoldTogether(headers[1])) {
    error = "is not a well-formed Ogg Vorbis stream (its comment header does not hold together)";
    return std::nullopt;
  }
  // Its channels size the decoder's buffers: a sound that cannot be played is refused first.
  if (const auto identified = Identify(headers[0])) {
    if (auto unplayable = SoundFormat::Unplayable(identified->sample_rate, identified->channels)) {
      error = std::move(*unplayable);
      return std::nullopt;
    }
  }
  struct Sweep {
    ~Sweep() { vorbis_support::ReleaseAll(); }
  } sweep;
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &code, nullptr);
  if (!vorbis) {
    error = ErrorText(code);
    return std::nullopt;
  }
  struct Close {
    stb_vorbis* vorbis;
    ~Close() { stb_vorbis_close(vorbis); }
  } close{vorbis};
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (auto unplayable = SoundFormat::Unplayable(info.sample_rate, info.channels)) {
    error = std::move(*unplayable);
    return std::nullopt;
  }
  SoundFormat format{static_cast<int>(info.sample_rate), info.channels,
                     stb_vorbis_stream_length_in_samples(vorbis)};
  // What the last page says is refused before anything is decoded...
  if (auto too_long = format.TooLong(max_seconds)) {
    error = std::move(*too_long);
    return std::nullopt;
  }
  if (depth == Depth::kHeader) return format;
  // ... and what is decoded is held to the same bounds, as a stream may hold more.
  const auto channels = static_cast<std::size_t>(format.channels);
  const auto most = static_cast<std::size_t>(SoundFormat::MaxFrames(format.channels)) * channels;
  format.frames = 0;
  float block[4096];
  for (;;) {
    const int got = stb_vorbis_get_samples_float_interleaved(vorbis, format.channels, block,
                                                             static_cast<int>(std::size(block)));
    if (got <= 0) break;
    format.frames += static_cast<std::uint64_t>(got);
    if (auto too_long = format.TooLong(max_seconds)) {
      error = std::move(*too_long);
      return std::nullopt;
    }
    if (samples) Append(*samples, block, static_cast<std::size_t>(got) * channels, most);
  }
  if (format.frames == 0) {
    error = "holds no sound";
    return std::nullopt;
  }
  return format;
}

}  // namespace

bool OggVorbisDecoder::IsOgg(std::span<const char> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<SoundFormat> OggVorbisDecoder::Probe(std::span<const char> bytes, double max_seconds,
                                                   std::string& error) {
  return Read(bytes, max_seconds, error, Depth::kHeader, nullptr);
}

std::optional<SoundFormat> OggVorbisDecoder::Measure(std::span<const char> bytes,
                                                     double max_seconds, std::string& error) {
  return Read(bytes, max_seconds, error, Depth::kWhole, nullptr);
}

std::optional<DecodedSound> OggVorbisDecoder::Decode(std::span<const char> bytes,
                                                     double max_seconds, std::string& error) {
  DecodedSound sound;
  const std::optional<SoundFormat> format =
      Read(bytes, max_seconds, error, Depth::kWhole, &sound.samples);
  if (!format) return std::nullopt;
  sound.sample_rate = format->sample_rate;
  sound.channels = format->channels;
  return sound;
}

}  // namespace hv
