/*
 * Builds small WAV files in memory, byte by byte, and hands them to AudioClipDecoder::Decode. One
 * test checks that a good file becomes a clip with its name, format, samples and length; the other
 * that input without sound gives a null clip and a reason in the error string.
 */
#include "platform/audio/audio_clip_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace hv {
namespace {

// A 16-bit PCM WAV file of `frames` frames, each channel a ramp.
std::string Wav(int channels, int rate, int frames) {
  std::string data;
  for (int i = 0; i < frames * channels; ++i) {
    // The ramp climbs by 100 a sample from -10000 to 9900 and starts over after 200 samples, so it
    // stays within 16 bits.
    const auto sample = static_cast<std::int16_t>((i % 200) * 100 - 10000);
    data.push_back(static_cast<char>(sample & 0xff));
    data.push_back(static_cast<char>((sample >> 8) & 0xff));
  }
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto u16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  const auto c = static_cast<std::uint16_t>(channels);
  // The RIFF size leaves out its own first eight bytes: 44 bytes of headers less 8 gives the 36.
  return "RIFF" + u32(static_cast<std::uint32_t>(36 + data.size())) + "WAVEfmt " + u32(16) +
         u16(1) + u16(c) + u32(static_cast<std::uint32_t>(rate)) +
         u32(static_cast<std::uint32_t>(rate * channels * 2)) +
         u16(static_cast<std::uint16_t>(c * 2)) + u16(16) + "data" +
         u32(static_cast<std::uint32_t>(data.size())) + data;
}

TEST(AudioClipDecoderTest, ReadsAWavFileIntoSamplesAndALength) {
  std::string error;
  auto clip = AudioClipDecoder::Decode("bell", Wav(2, 8000, 4000), error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "bell");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->sample_rate(), 8000);
  // 4000 frames of 2 channels are 8000 samples, and 4000 frames at 8000 Hz last 0.5 s.
  EXPECT_EQ(clip->samples().size(), 8000u);
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_NEAR(clip->samples()[0], -10000.0f / 32768, 1e-4f);
}

TEST(AudioClipDecoderTest, RefusesWhatIsNoSoundWithAReason) {
  const std::string whole = Wav(1, 8000, 100);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cut at 20 bytes falls right after the format chunk's size field, before its first value.
  const Case cases[] = {
      {"nothing", ""},
      {"text", "not a sound at all, only words"},
      {"a header cut short", whole.substr(0, 20)},
      {"no samples", Wav(1, 8000, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(AudioClipDecoder::Decode("x", c.bytes, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace hv
