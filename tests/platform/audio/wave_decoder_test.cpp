#include "platform/audio/wave_decoder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_clip_decoder.h"
#include "support/temp_folder.h"

namespace hv {
namespace {

// Writes the low `bytes` bytes of the value, lowest first, as RIFF stores numbers: Le(0x1234, 2)
// gives 0x34, 0x12. Higher bits are dropped, which lets a negative int that was widened to 64 bits
// come out as its 32-bit pattern.
std::string Le(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  return out;
}

// An odd body is followed by one zero byte that the size field does not count: "odd" is stored
// with size 3 but takes 4 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// The 4 stands for the "WAVE" mark, which the RIFF size includes.
std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// A plain format chunk.
std::string Fmt(int tag, int channels, int rate, int bits) {
  // Bits are rounded up to whole bytes, so a 12-bit sample takes 2 bytes.
  const int block = channels * ((bits + 7) / 8);
  return Chunk("fmt ", Le(static_cast<std::uint64_t>(tag), 2) +
                           Le(static_cast<std::uint64_t>(channels), 2) +
                           Le(static_cast<std::uint64_t>(rate), 4) +
                           Le(static_cast<std::uint64_t>(rate * block), 4) +
                           Le(static_cast<std::uint64_t>(block), 2) +
                           Le(static_cast<std::uint64_t>(bits), 2));
}

// A WAVE_FORMAT_EXTENSIBLE chunk whose subformat is `subtag` with the standard GUID tail
// (or `tail` in place of it).
std::string Extensible(int subtag, int channels, int rate, int bits, int valid_bits,
                       std::string tail = std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA"
                                                      "\x00\x38\x9B\x71",
                                                      14)) {
  const int block = channels * bits / 8;
  // The 22 is the size of the extension after it: 2 bytes of valid bits, 4 of channel mask, 2 of
  // subformat tag and 14 of GUID tail. The whole body is 40 bytes.
  return Chunk("fmt ", Le(0xFFFE, 2) + Le(static_cast<std::uint64_t>(channels), 2) +
                           Le(static_cast<std::uint64_t>(rate), 4) +
                           Le(static_cast<std::uint64_t>(rate * block), 4) +
                           Le(static_cast<std::uint64_t>(block), 2) +
                           Le(static_cast<std::uint64_t>(bits), 2) + Le(22, 2) +
                           Le(static_cast<std::uint64_t>(valid_bits), 2) + Le(0, 4) +
                           Le(static_cast<std::uint64_t>(subtag), 2) + tail);
}

// `count` integer samples of `bytes` each: both extremes, zero, then a spread of values.
std::string IntSamples(int bytes, int count) {
  const int bits = 8 * bytes;
  // Shifting a 64-bit value by 64 is undefined, so that width gets its mask written out.
  const std::uint64_t mask = bits == 64 ? ~0ull : (1ull << bits) - 1;
  // For 2 bytes these are 0x8000, 0x7FFF, 0 and 0xFFFF, read as -32768, 32767, 0 and -1. In
  // unsigned 8-bit data 0x80 is the middle instead, and 0 and 0xFF are the extremes.
  std::vector<std::uint64_t> values = {1ull << (bits - 1), (1ull << (bits - 1)) - 1, 0, mask};
  std::uint64_t seed = 12345;
  while (static_cast<int>(values.size()) < count) {
    // The fixed seed gives the same bytes on every run, and unsigned overflow wraps by definition.
    // The shift below drops the lowest bits, which repeat soonest in a generator of this kind.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    values.push_back(seed >> 17);
  }
  std::string out;
  for (int i = 0; i < count; ++i) out += Le(values[static_cast<std::size_t>(i)] & mask, bytes);
  return out;
}

// `count` float samples, a little past full scale at both ends, one too small for a float.
std::string FloatSamples(int bytes, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    // From the fourth sample on the values sweep from -1.2 to 1.2 in steps of 1/40. 1e-42 is below
    // the smallest normal float, about 1.2e-38, so as a float it is subnormal.
    double value = i == 0 ? 1.0 : i == 1 ? -1.0 : i == 2 ? 1e-42 : (i % 97) / 40.0 - 1.2;
    // The bit pattern goes into the file; a conversion to an integer would store the rounded value
    // instead.
    out += bytes == 4 ? Le(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4)
                      : Le(std::bit_cast<std::uint64_t>(value), 8);
  }
  return out;
}

// Four steps up from this source file lead from the audio folder to the one that holds both tests
// and demo. The path comes from __FILE__, so the source tree must be there when the test runs.
std::string Bell() {
  return test::TempFolder::Read(
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
      "demo" / "sounds" / "bell.wav");
}

// What libsndfile, through the native clip decoder, makes of the same bytes.
void ExpectSameAsLibsndfile(const std::string& bytes) {
  // A failed ASSERT leaves only this helper, and the calling test goes on. That is why the callers
  // check their own decode before they use it.
  std::string error;
  const auto clip = AudioClipDecoder::Decode("x", bytes, error);
  ASSERT_NE(clip, nullptr) << "libsndfile: " << error;
  const auto sound = WaveDecoder::Decode(bytes, AudioClipDecoder::kMaxSeconds, error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->sample_rate, clip->sample_rate());
  EXPECT_EQ(sound->channels, clip->channels());
  ASSERT_EQ(sound->samples.size(), clip->samples().size());
  for (std::size_t i = 0; i < sound->samples.size(); ++i) {
    // Compared with == and no tolerance, so both decoders must scale and round alike.
    ASSERT_EQ(sound->samples[i], clip->samples()[i]) << "sample " << i;
  }
}

TEST(WaveDecoderTest, TheDemoBellGivesLibsndfilesSamples) {
  const std::string bell = Bell();
  ASSERT_TRUE(WaveDecoder::IsWave(bell));
  ExpectSameAsLibsndfile(bell);
  std::string error;
  const auto sound = WaveDecoder::Decode(bell, 600, error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->sample_rate, 16000);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_NEAR(sound->length_seconds(), 1.8, 1e-9);
}

TEST(WaveDecoderTest, EachFormatGivesLibsndfilesSamples) {
  const std::string s16 = IntSamples(2, 2 * 50);
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t samples;  // how many the file holds whole
  };
  // The counts run over all channels: 40 frames of three channels are 120 samples. A data size
  // past the end of the file is cut to what is there. With the stray "z" that is 201 bytes, or 50
  // whole stereo frames of 4 bytes, hence 100 samples. In the case of odd chunks, a reader that
  // did not step over the padding byte would look for the next chunk one byte too early.
  const Case cases[] = {
      {"8-bit unsigned, mono", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", IntSamples(1, 301))), 301},
      {"16-bit, stereo", Riff(Fmt(1, 2, 22050, 16) + Chunk("data", s16)), 100},
      {"24-bit, three channels", Riff(Fmt(1, 3, 48000, 24) + Chunk("data", IntSamples(3, 3 * 40))),
       120},
      {"32-bit, mono", Riff(Fmt(1, 1, 44100, 32) + Chunk("data", IntSamples(4, 64))), 64},
      {"12 bits in 16", Riff(Fmt(1, 1, 8000, 12) + Chunk("data", s16)), 100},
      {"float 32, stereo", Riff(Fmt(3, 2, 8000, 32) + Chunk("data", FloatSamples(4, 200))), 200},
      {"float 64, mono", Riff(Fmt(3, 1, 8000, 64) + Chunk("data", FloatSamples(8, 150))), 150},
      {"extensible 16-bit, 5.1",
       Riff(Extensible(1, 6, 48000, 16, 16) + Chunk("data", IntSamples(2, 6 * 20))), 120},
      {"extensible 24 bits in 32, stereo",
       Riff(Extensible(1, 2, 96000, 32, 24) + Chunk("data", IntSamples(4, 2 * 30))), 60},
      {"extensible float, eight channels",
       Riff(Extensible(3, 8, 8000, 32, 32) + Chunk("data", FloatSamples(4, 8 * 10))), 80},
      {"odd chunks padded and unknown chunks skipped",
       Riff(Chunk("LIST", "odd") + Fmt(1, 2, 8000, 16) + Chunk("fact", "1234") +
            Chunk("data", s16)),
       100},
      {"an odd data chunk of 8-bit samples",
       Riff(Fmt(1, 1, 8000, 8) + Chunk("data", IntSamples(1, 7)) + Chunk("LIST", "x")), 7},
      {"a data chunk longer than the file, ending within a frame",
       Riff(Fmt(1, 2, 8000, 16)) + "data" + Le(4000, 4) + s16 + "z", 100},
      {"a data chunk that says 0xFFFFFFFF",
       Riff(Fmt(1, 2, 8000, 16)) + "data" + Le(0xFFFFFFFF, 4) + s16, 100},
      {"a RIFF size far too small",
       "RIFF" + Le(4, 4) + "WAVE" + Fmt(1, 2, 8000, 16) + Chunk("data", s16), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsLibsndfile(c.bytes);
    std::string error;
    const auto sound = WaveDecoder::Decode(c.bytes, 600, error);
    ASSERT_TRUE(sound) << error;
    // Checked apart from the comparison, which would also pass if both decoders dropped the same
    // samples.
    EXPECT_EQ(sound->samples.size(), c.samples);
  }
}

TEST(WaveDecoderTest, ReadsTheFormatAfterTheDataAndScalesAsLibsndfileDoes) {
  // libsndfile refuses a format chunk after the data; the chunks may come in any order here.
  std::string error;
  const std::string samples = Le(0x8000, 2) + Le(0x7FFF, 2) + Le(0, 2) + Le(0x4000, 2);
  const auto sound =
      WaveDecoder::Decode(Riff(Chunk("data", samples) + Fmt(1, 1, 8000, 16)), 600, error);
  ASSERT_TRUE(sound) << error;
  // Samples are divided by 32768, so 0x8000 gives exactly -1, 0x4000 gives 0.5, and the largest
  // value stays just short of 1.
  EXPECT_EQ(sound->samples, (std::vector<float>{-1.0f, 32767.0f / 32768, 0.0f, 0.5f}));
  // Unsigned 8-bit samples are centred on 128: 0xC0 is 192, and (192 - 128) / 128 = 0.5. The
  // string needs its explicit length because its first byte is zero.
  const auto bytes = WaveDecoder::Decode(
      Riff(Fmt(1, 1, 8000, 8) + Chunk("data", std::string("\x00\x80\xFF\xC0", 4))), 600, error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(bytes->samples, (std::vector<float>{-1.0f, 0.0f, 127.0f / 128, 0.5f}));
}

TEST(WaveDecoderTest, EveryMalformedFileIsAnErrorSaidOfIt) {
  const std::string s16 = IntSamples(2, 16);
  const std::string whole = Riff(Fmt(1, 1, 8000, 16) + Chunk("data", s16));
  const std::string other_guid(14, '\x01');
  struct Case {
    const char* what;
    std::string bytes;
    double max_seconds;
    const char* error;  // a part of it
  };
  const Case cases[] = {
      {"nothing", "", 600, "is empty"},
      {"an Ogg stream", "OggS" + std::string(40, '\0'), 600, "is not a WAV file"},
      {"RIFF of another kind", "RIFF" + Le(4, 4) + "AVI " + s16, 600, "is not a WAV file"},
      {"only the RIFF header", Riff(""), 600, "has no data chunk"},
      {"no data chunk", Riff(Fmt(1, 1, 8000, 16) + Chunk("LIST", "info")), 600,
       "has no data chunk"},
      {"no format chunk", Riff(Chunk("data", s16)), 600, "has no format chunk"},
      {"cut within the format chunk", whole.substr(0, 30), 600, "is cut short"},
      {"cut within a chunk header", whole.substr(0, 40), 600, "is cut short"},
      {"a chunk before the data runs past the end",
       Riff(Fmt(1, 1, 8000, 16)) + "LIST" + Le(9000, 4) + s16, 600, "is cut short"},
      {"a format chunk of 14 bytes",
       Riff(Chunk("fmt ", std::string(14, '\x01')) + Chunk("data", s16)), 600,
       "format chunk too short"},
      {"ADPCM", Riff(Fmt(2, 1, 8000, 4) + Chunk("data", s16)), 600, "cannot read (ADPCM)"},
      {"an unknown format tag", Riff(Fmt(0x1234, 1, 8000, 16) + Chunk("data", s16)), 600,
       "cannot read (format 0x1234)"},
      {"extensible ADPCM", Riff(Extensible(2, 1, 8000, 16, 16) + Chunk("data", s16)), 600,
       "cannot read (ADPCM)"},
      {"an extensible subformat of another family",
       Riff(Extensible(1, 1, 8000, 16, 16, other_guid) + Chunk("data", s16)), 600,
       "unknown extensible subformat"},
      {"an extensible chunk without its subformat",
       Riff(Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16).substr(8) + Le(0, 2)) + Chunk("data", s16)), 600,
       "too short to name its subformat"},
      {"40-bit PCM", Riff(Fmt(1, 1, 8000, 40) + Chunk("data", s16)), 600,
       "cannot read (40-bit PCM)"},
      {"16-bit float", Riff(Fmt(3, 1, 8000, 16) + Chunk("data", s16)), 600,
       "cannot read (16-bit float)"},
      {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", s16)), 600,
       "no channels or no sample rate"},
      {"no sample rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", s16)), 600,
       "no channels or no sample rate"},
      {"nine channels", Riff(Fmt(1, 9, 8000, 16) + Chunk("data", IntSamples(2, 18))), 600,
       "has 9 channels, more than the 8"},
      {"a sample rate past any int", Riff(Fmt(1, 1, -8, 16) + Chunk("data", s16)), 600,
       "has a sample rate of 4294967288 Hz; players take 8000 to 192000 Hz"},
      {"an empty data chunk", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "")), 600, "holds no sound"},
      {"less than a frame", Riff(Fmt(1, 2, 8000, 24) + Chunk("data", "12345")), 600,
       "holds no sound"},
      // 8001 frames at 8 kHz are just past 1 s.
      {"longer than allowed", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", IntSamples(2, 8001))), 1,
       "is longer than 1 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(WaveDecoder::Decode(c.bytes, c.max_seconds, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(WaveDecoderTest, ALyingDataSizeAllocatesOnlyWhatTheFileHolds) {
  // The header claims four gigabytes of an 8 kHz sound (far past ten minutes); the file holds
  // eight frames, which are what counts.
  const std::string bytes =
      Riff(Fmt(1, 1, 8000, 16)) + "data" + Le(0xFFFFFFF0, 4) + IntSamples(2, 8);
  std::string error;
  const auto sound = WaveDecoder::Decode(bytes, 600, error);
  ASSERT_TRUE(sound) << error;
  EXPECT_EQ(sound->samples.size(), 8u);
  EXPECT_LE(sound->samples.capacity(), 8u);
}

}  // namespace
}  // namespace hv
