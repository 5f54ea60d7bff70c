#include "platform/audio/audio_clip_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/hostile_sounds.h"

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

// Every entry point gives the same format: Probe from the header, Measure and DecodeSamples
// from the decoded sound.
TEST(AudioClipDecoderTest, MeasureAndProbeGiveTheFormatOfTheDecodedSound) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"Ogg Vorbis", test::ToneOgg()},
      {"WAV", Wav(2, 8000, 4000)},
      {"8-bit WAV, 8 channels at 192 kHz", test::Wav8(8, 192000, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto sound = AudioClipDecoder::DecodeSamples(c.bytes, error);
    ASSERT_TRUE(sound) << error;
    const auto measured = AudioClipDecoder::Measure(c.bytes, error);
    ASSERT_TRUE(measured) << error;
    const auto probed = AudioClipDecoder::Probe(c.bytes, error);
    ASSERT_TRUE(probed) << error;
    for (const SoundFormat& format : {*measured, *probed}) {
      EXPECT_EQ(format.sample_rate, sound->sample_rate);
      EXPECT_EQ(format.channels, sound->channels);
      EXPECT_EQ(format.frames, sound->samples.size() / static_cast<std::size_t>(sound->channels));
    }
  }
}

// Headers that ask for more than a clip may take are refused with a reason, by the full decode
// and the check's measure alike; `by_header` cases also by a probe, which decodes nothing.
TEST(AudioClipDecoderTest, AHeaderThatAsksForTooMuchIsRefusedNeverAllocated) {
  const std::string tone = test::ToneOgg();
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // a part of it
    bool by_header;
  };
  const Case cases[] = {
      // 0xFFFFFFFE frames at 1 GHz are 4.3 s, and were 34 GB of samples.
      {"Ogg: 2 channels at 1 GHz, ending at frame 0xFFFFFFFE",
       test::OggEndingAt(test::OggSaying(tone, 2, 1000000000), 0xFFFFFFFE),
       "has a sample rate of 1000000000 Hz; players take 8000 to 192000 Hz", true},
      {"Ogg: 16 channels", test::OggSaying(tone, 16, 48000), "has 16 channels, more than the 8",
       true},
      // 7 minutes of stereo at 48 kHz: within the length, past the bytes.
      {"Ogg: 20 million frames of stereo at 48 kHz",
       test::OggEndingAt(test::OggSaying(tone, 2, 48000), 20000000), "decodes to more than 128 MiB",
       true},
      {"FLAC: 8 channels, 393 million frames", test::FlacSaying(8, 655350, 393000000),
       "has a sample rate of 655350 Hz", true},
      {"FLAC: 2 channels, 393 million frames", test::FlacSaying(2, 655350, 393000000),
       "has a sample rate of 655350 Hz", true},
      {"FLAC: 8 channels at 192 kHz for 8 minutes", test::FlacSaying(8, 192000, 92160000),
       "decodes to more than 128 MiB", true},
      // Within every bound, so only reading finds that nothing is there.
      {"FLAC: 5 minutes of stereo at 48 kHz with no frames behind them",
       test::FlacSaying(2, 48000, 14400000), "holds no sound", false},
      // 32 MiB of bytes are 128 MiB of float samples.
      {"WAV: 8-bit mono at 192 kHz, just past the bytes",
       test::Wav8(1, 192000, SoundFormat::MaxFrames(1) + 1), "decodes to more than 128 MiB", true},
      {"WAV: 8-bit at 7999 Hz", test::Wav8(1, 7999, 100), "has a sample rate of 7999 Hz", true},
      {"WAV: 8-bit at 192001 Hz", test::Wav8(1, 192001, 100), "has a sample rate of 192001 Hz",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(AudioClipDecoder::DecodeSamples(c.bytes, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(AudioClipDecoder::Measure(c.bytes, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(!AudioClipDecoder::Probe(c.bytes, error), c.by_header) << error;
    if (c.by_header) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace hv
