#include "platform/audio/ogg_vorbis_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/hostile_sounds.h"
#include "support/temp_folder.h"

namespace hv {
namespace {

// 1.25 s of two tones, 440 Hz on the left and 660 Hz on the right, at 8 kHz, made by oggenc.
std::string Tone() {
  return test::TempFolder::Read(std::filesystem::path(__FILE__).parent_path() /
                                "tone_1250ms_stereo.ogg");
}

TEST(OggVorbisDecoderTest, DecodesTheWholeStreamAtItsRateAndChannels) {
  const std::string bytes = Tone();
  ASSERT_TRUE(OggVorbisDecoder::IsOgg(bytes));
  std::string error;
  const auto sound = OggVorbisDecoder::Decode(bytes, 600, error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->sample_rate, 8000);
  EXPECT_EQ(sound->channels, 2);
  EXPECT_NEAR(sound->length_seconds(), 1.25, 1e-3);
  // The left channel is the louder tone's own: its peak is about 8000 / 32768.
  float peak = 0;
  for (std::size_t i = 0; i < sound->samples.size(); i += 2) {
    peak = std::max(peak, std::fabs(sound->samples[i]));
  }
  EXPECT_NEAR(peak, 0.244f, 0.05f);
}

// The stream with its comment header's count of comments replaced (the CRC is not kept: the
// decoder does not check it).
std::string WithCommentCount(std::string stream, std::uint32_t count) {
  const std::size_t header = stream.find("\x03vorbis");
  if (header == std::string::npos) return stream;
  const std::size_t vendor = static_cast<unsigned char>(stream[header + 7]) |
                             static_cast<unsigned char>(stream[header + 8]) << 8;
  for (int i = 0; i < 4; ++i) {
    stream[header + 11 + vendor + static_cast<std::size_t>(i)] =
        static_cast<char>((count >> (8 * i)) & 0xff);
  }
  return stream;
}

TEST(OggVorbisDecoderTest, EveryBadStreamIsAnErrorNeverACrash) {
  const std::string tone = Tone();
  struct Case {
    const char* what;
    std::string bytes;
    double max_seconds;
    const char* error;  // a part of it
  };
  std::string corrupt = tone;
  for (std::size_t i = 200; i < corrupt.size(); i += 7) corrupt[i] = static_cast<char>(~corrupt[i]);
  const Case cases[] = {
      {"empty", "", 600, "is empty"},
      {"a WAV file", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), 600, "Ogg Vorbis"},
      {"only the first page", tone.substr(0, 60), 600, "Ogg Vorbis"},
      {"longer than allowed", tone, 1, "longer than 1 seconds"},
      // A comment count far beyond the header sent the decoder through a null list.
      {"a lying comment count", WithCommentCount(tone, 0x7fffffff), 600, "comment header"},
      // The bound holds for what decodes, not only for what the last page says.
      {"a last page that says less than the stream holds", test::OggEndingAt(tone, 100), 1,
       "longer than 1 seconds"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(OggVorbisDecoder::Decode(c.bytes, c.max_seconds, error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // Damaged audio packets may still decode to noise; what counts is that nothing breaks and a
  // failure says why.
  for (const std::string& bytes : {corrupt, tone.substr(0, tone.size() / 2)}) {
    std::string error;
    const auto sound = OggVorbisDecoder::Decode(bytes, 600, error);
    EXPECT_TRUE(sound || !error.empty());
    if (sound) {
      EXPECT_LE(sound->length_seconds(), 1.25 + 1e-3);
    }
  }
  EXPECT_FALSE(OggVorbisDecoder::IsOgg(std::string("RIFF")));
}

// What is held grows with what decodes: a last page that claims ten minutes does not size it.
TEST(OggVorbisDecoderTest, ALyingLastPageDoesNotSizeTheSamples) {
  const std::string lying = test::OggEndingAt(Tone(), 600 * 8000);
  std::string error;
  const auto probed = OggVorbisDecoder::Probe(lying, 600, error);
  ASSERT_TRUE(probed) << error;
  EXPECT_EQ(probed->frames, 600u * 8000);
  const auto sound = OggVorbisDecoder::Decode(lying, 600, error);
  ASSERT_TRUE(sound) << error;
  // Its last block is no longer cut to the page's end.
  EXPECT_NEAR(sound->length_seconds(), 1.25, 0.05);
  EXPECT_LE(sound->samples.capacity(), 2 * sound->samples.size());
}

}  // namespace
}  // namespace hv
