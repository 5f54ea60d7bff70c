/*
 * Turns the bytes of a sound file into float samples, and on request into a clip. DecodeSamples
 * picks the decoder: Ogg streams go to one, everything else to DecodeOther, whose body depends on
 * the build. A failure travels back as an empty optional with the reason in `error`, and Decode
 * turns it into a null clip.
 */
#include "platform/audio/audio_clip_decoder.h"

#ifdef HV_WITH_SNDFILE
#include <sndfile.h>
#endif

#include <algorithm>
#include <cstring>
#include <optional>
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

// Every format libsndfile knows: WAV, FLAC, AIFF and the rest.
std::optional<DecodedSound> DecodeOther(std::span<const char> bytes, std::string& error) {
  // The callbacks are matched by position, so their order must stay that of SF_VIRTUAL_IO. Both
  // `io` and `file` must live until sf_close.
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  MemoryFile file{bytes};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sound) {
    // With no handle to ask, a null one gives the reason of the failed open.
    error = std::string("cannot be read as a sound: ") + sf_strerror(nullptr);
    return std::nullopt;
  }
  std::optional<DecodedSound> decoded;
  // Checked before the division by the sample rate and before memory is set aside for the samples.
  // At 44100 Hz the limit of 600 seconds is 26460000 frames; one more is refused.
  if (info.channels <= 0 || info.samplerate <= 0) {
    error = "has no channels or no sample rate";
  } else if (static_cast<double>(info.frames) / info.samplerate > AudioClipDecoder::kMaxSeconds) {
    error = "is longer than " + std::to_string(static_cast<int>(AudioClipDecoder::kMaxSeconds)) +
            " seconds";
  } else {
    std::vector<float> samples(static_cast<std::size_t>(info.frames) *
                               static_cast<std::size_t>(info.channels));
    const sf_count_t frames = sf_readf_float(sound, samples.data(), info.frames);
    // The header may promise more frames than can be read. If it says 1000 stereo frames and 900
    // arrive, 2000 floats shrink to 1800, so the length follows from real sound; a negative count
    // becomes 0.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(frames, 0)) *
                   static_cast<std::size_t>(info.channels));
    if (samples.empty()) {
      error = "holds no sound";
    } else {
      decoded = DecodedSound{info.samplerate, info.channels, std::move(samples)};
    }
  }
  // Every branch after a successful open comes through here, so the handle is closed on failure
  // too.
  sf_close(sound);
  return decoded;
}

#else

// Without libsndfile (the browser's build) WAV is read by a decoder of our own.
std::optional<DecodedSound> DecodeOther(std::span<const char> bytes, std::string& error) {
  // Asked first, so that another format gets a message naming what can be read.
  if (!WaveDecoder::IsWave(bytes)) {
    error =
        "cannot be read: this build reads Ogg Vorbis and WAV sound files only, not FLAC, "
        "AIFF or others";
    return std::nullopt;
  }
  return WaveDecoder::Decode(bytes, AudioClipDecoder::kMaxSeconds, error);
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

}  // namespace hv
