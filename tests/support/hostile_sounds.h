#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

// Sound files whose headers lie or ask for too much, made from bytes: what a hostile or unlucky
// bundle may hold.
namespace hv::test {

inline std::string LittleEndian(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  return out;
}

// 1.25 s of two tones at 8 kHz, stereo, made by oggenc.
inline std::string ToneOgg() {
  return TempFolder::Read(std::filesystem::path(__FILE__).parent_path().parent_path() /
                          "platform/audio/tone_1250ms_stereo.ogg");
}

// Ogg's page checksum, written into the page that starts at `at`: the decoder checks it when
// it looks for the last page.
inline void SealOggPage(std::string& stream, std::size_t at) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int b = 0; b < 8; ++b) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  const std::size_t segments = static_cast<unsigned char>(stream[at + 26]);
  std::size_t size = 27 + segments;
  for (std::size_t s = 0; s < segments; ++s)
    size += static_cast<unsigned char>(stream[at + 27 + s]);
  stream.replace(at + 22, 4, 4, '\0');
  std::uint32_t crc = 0;
  for (std::size_t i = at; i < at + size; ++i) {
    crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<unsigned char>(stream[i])) & 0xff];
  }
  stream.replace(at + 22, 4, LittleEndian(crc, 4));
}

// The stream with its identification header saying `channels` at `sample_rate`.
inline std::string OggSaying(std::string stream, int channels, std::uint32_t sample_rate) {
  const std::size_t header = stream.find("\x01vorbis");
  stream[header + 11] = static_cast<char>(channels);
  stream.replace(header + 12, 4, LittleEndian(sample_rate, 4));
  SealOggPage(stream, 0);
  return stream;
}

// The stream with its last page saying it ends at frame `granule`.
inline std::string OggEndingAt(std::string stream, std::uint64_t granule) {
  const std::size_t last = stream.rfind("OggS");
  stream.replace(last + 6, 8, LittleEndian(granule, 8));
  SealOggPage(stream, last);
  return stream;
}

// A FLAC file of its STREAMINFO block alone (42 bytes): no audio behind what it says.
inline std::string FlacSaying(int channels, std::uint32_t sample_rate, std::uint64_t frames) {
  std::string out = "fLaC";
  out += std::string{'\x80', '\0', '\0', '\x22'};  // the last block, STREAMINFO, 34 bytes
  out += std::string{'\x10', '\0', '\x10', '\0'};  // blocks of 4096 frames
  out += std::string(6, '\0');                     // frame sizes unknown
  const std::uint64_t packed = std::uint64_t{sample_rate} << 44 |
                               std::uint64_t(channels - 1) << 41 | std::uint64_t{15} << 36 |
                               (frames & 0xFFFFFFFFFull);
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>(packed >> (8 * i)));
  out += std::string(16, '\0');  // no MD5
  return out;
}

// An 8-bit PCM WAV file of `frames` frames of silence.
inline std::string Wav8(int channels, std::uint32_t sample_rate, std::size_t frames) {
  const std::size_t data = frames * static_cast<std::size_t>(channels);
  auto c = static_cast<std::uint64_t>(channels);
  return "RIFF" + LittleEndian(36 + data, 4) + "WAVEfmt " + LittleEndian(16, 4) +
         LittleEndian(1, 2) + LittleEndian(c, 2) + LittleEndian(sample_rate, 4) +
         LittleEndian(sample_rate * c, 4) + LittleEndian(c, 2) + LittleEndian(8, 2) + "data" +
         LittleEndian(data, 4) + std::string(data, '\x80');
}

}  // namespace hv::test
