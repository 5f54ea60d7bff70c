#include "platform/audio/audio_clip_decoder.h"

#ifdef HV_WITH_SNDFILE
#include <sndfile.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/ogg_vorbis_decoder.h"
#include "platform/audio/wave_decoder.h"

namespace hv {

namespace {

std::unique_ptr<AudioClip> ClipOf(std::string name, std::optional<DecodedSound> sound) {
  if (!sound) return nullptr;
  return std::make_unique<AudioClip>(std::move(name), sound->sample_rate, sound->channels,
                                     std::move(sound->samples));
}

#ifdef HV_WITH_SNDFILE

// libsndfile reads through these from a buffer in memory.
struct MemoryFile {
  // A view, not a copy: the caller's bytes must outlive the decoding.
  std::span<const char> bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t to = whence == SEEK_CUR   ? file->at + offset
                  : whence == SEEK_END ? size + offset
                                       : offset;
  // Keeps `at` within the buffer, which Read relies on for its remaining count. With 100 bytes,
  // seeking 10 past the end lands on 100.
  file->at = std::clamp<sf_count_t>(to, 0, size);
  return file->at;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  // Near the end less is given than asked: at 90 of 100 bytes, a request for 64 yields 10, and the
  // next one 0.
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file->at);
  std::memcpy(out, file->bytes.data() + file->at, static_cast<std::size_t>(n));
  file->at += n;
  return n;
}

// Fills the write slot of the callback table; the sound is opened for reading only.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

enum class Depth { kHeader, kWhole };

// Every format libsndfile knows: WAV, FLAC, AIFF and the rest, read as deep as asked (into
// `samples` when given). The header is trusted to refuse a sound, never to size a buffer.
std::optional<SoundFormat> ReadOther(std::span<const char> bytes, std::string& error, Depth depth,
                                     std::vector<float>* samples) {
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  MemoryFile file{bytes};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sound) {
    error = std::string("cannot be read as a sound: ") + sf_strerror(nullptr);
    return std::nullopt;
  }
  struct Close {
    SNDFILE* sound;
    ~Close() { sf_close(sound); }
  } close{sound};
  if (auto unplayable = SoundFormat::Unplayable(info.samplerate, info.channels)) {
    error = std::move(*unplayable);
    return std::nullopt;
  }
  SoundFormat format{info.samplerate, info.channels,
                     static_cast<std::uint64_t>(std::max<sf_count_t>(info.frames, 0))};
  if (auto too_long = format.TooLong(AudioClipDecoder::kMaxSeconds)) {
    error = std::move(*too_long);
    return std::nullopt;
  }
  if (depth == Depth::kHeader) return format;
  // Read in blocks, as the data is there: a header's frame count may lie either way.
  const auto channels = static_cast<std::size_t>(format.channels);
  const auto most = static_cast<std::size_t>(SoundFormat::MaxFrames(format.channels)) * channels;
  format.frames = 0;
  std::vector<float> block(4096 * channels);
  for (;;) {
    const sf_count_t got = sf_readf_float(sound, block.data(), 4096);
    if (got <= 0) break;
    format.frames += static_cast<std::uint64_t>(got);
    if (auto too_long = format.TooLong(AudioClipDecoder::kMaxSeconds)) {
      error = std::move(*too_long);
      return std::nullopt;
    }
    if (!samples) continue;
    const std::size_t count = static_cast<std::size_t>(got) * channels;
    if (samples->size() + count > samples->capacity()) {
      samples->reserve(std::min(std::max(samples->capacity() * 2, samples->size() + count), most));
    }
    samples->insert(samples->end(), block.begin(), block.begin() + static_cast<long>(count));
  }
  if (format.frames == 0) {
    error = "holds no sound";
    return std::nullopt;
  }
  return format;
}

std::optional<DecodedSound> DecodeOther(std::span<const char> bytes, std::string& error) {
  DecodedSound sound;
  const std::optional<SoundFormat> format = ReadOther(bytes, error, Depth::kWhole, &sound.samples);
  if (!format) return std::nullopt;
  sound.sample_rate = format->sample_rate;
  sound.channels = format->channels;
  return sound;
}

std::optional<SoundFormat> MeasureOther(std::span<const char> bytes, std::string& error) {
  return ReadOther(bytes, error, Depth::kWhole, nullptr);
}

std::optional<SoundFormat> ProbeOther(std::span<const char> bytes, std::string& error) {
  return ReadOther(bytes, error, Depth::kHeader, nullptr);
}

#else

// Without libsndfile (the browser's build) WAV is read by a decoder of our own.
bool RefuseOther(std::span<const char> bytes, std::string& error) {
  if (WaveDecoder::IsWave(bytes)) return false;
  error =
      "cannot be read: this build reads Ogg Vorbis and WAV sound files only, not FLAC, "
      "AIFF or others";
  return true;
}

std::optional<DecodedSound> DecodeOther(std::span<const char> bytes, std::string& error) {
  if (RefuseOther(bytes, error)) return std::nullopt;
  return WaveDecoder::Decode(bytes, AudioClipDecoder::kMaxSeconds, error);
}

// A WAV file's header says exactly what it holds.
std::optional<SoundFormat> MeasureOther(std::span<const char> bytes, std::string& error) {
  if (RefuseOther(bytes, error)) return std::nullopt;
  return WaveDecoder::Probe(bytes, AudioClipDecoder::kMaxSeconds, error);
}

std::optional<SoundFormat> ProbeOther(std::span<const char> bytes, std::string& error) {
  return MeasureOther(bytes, error);
}

#endif  // HV_WITH_SNDFILE

}  // namespace

std::unique_ptr<AudioClip> AudioClipDecoder::Decode(std::string name, std::span<const char> bytes,
                                                    std::string& error) {
  return ClipOf(std::move(name), DecodeSamples(bytes, error));
}

std::optional<DecodedSound> AudioClipDecoder::DecodeSamples(std::span<const char> bytes,
                                                            std::string& error) {
  // Removes a message left by an earlier call.
  error.clear();
  // Ogg Vorbis is read the same way in every build, the browser's included.
  if (OggVorbisDecoder::IsOgg(bytes)) return OggVorbisDecoder::Decode(bytes, kMaxSeconds, error);
  return DecodeOther(bytes, error);
}

std::optional<SoundFormat> AudioClipDecoder::Measure(std::span<const char> bytes,
                                                     std::string& error) {
  error.clear();
  if (OggVorbisDecoder::IsOgg(bytes)) return OggVorbisDecoder::Measure(bytes, kMaxSeconds, error);
  return MeasureOther(bytes, error);
}

std::optional<SoundFormat> AudioClipDecoder::Probe(std::span<const char> bytes,
                                                   std::string& error) {
  error.clear();
  if (OggVorbisDecoder::IsOgg(bytes)) return OggVorbisDecoder::Probe(bytes, kMaxSeconds, error);
  return ProbeOther(bytes, error);
}

}  // namespace hv
