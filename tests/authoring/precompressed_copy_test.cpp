#include "authoring/publishing/precompressed_copy.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <random>

#include "authoring/bundle_fixture.h"

namespace hv {
namespace {

using test::TemporaryFolder;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a browser does with the copy: gunzip it (zlib, any gzip member).
std::string Gunzip(const std::string& gzip) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
  stream.avail_in = static_cast<uInt>(gzip.size());
  std::string out;
  char buffer[4096];
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  EXPECT_EQ(result, Z_STREAM_END);
  return out;
}

std::string Text(std::size_t size) {
  std::string text;
  while (text.size() < size)
    text +=
        "ip1_intro=La porte fortifiée, \xC5\x93uvre du XIIIe si\xC3\xA8"
        "cle.\n";
  text.resize(size);
  return text;
}

std::string Noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST(PrecompressedCopyTest, OnlyFilesWorthCompressingGetACopy) {
  struct Case {
    const char* what;
    std::string bytes;
    bool copied;
  };
  const Case cases[] = {
      {"a big text", Text(64 * 1024), true},
      {"the smallest worth it", Text(PrecompressedCopy::kSmallest), true},
      {"one byte short of it", Text(PrecompressedCopy::kSmallest - 1), false},
      {"bytes that do not compress (a picture, a sound)", Noise(64 * 1024), false},
  };
  for (const Case& c : cases) {
    std::optional<std::string> gzip = PrecompressedCopy::Gzip(c.bytes);
    EXPECT_EQ(gzip.has_value(), c.copied) << c.what;
    if (gzip) {
      EXPECT_LT(gzip->size(), c.bytes.size() / 2) << c.what;
      EXPECT_EQ(Gunzip(*gzip), c.bytes) << c.what;
    }
  }
}

TEST(PrecompressedCopyTest, ACopyFollowsItsFileAndAStaleOneIsRemoved) {
  TemporaryFolder out;
  const std::filesystem::path target = out.path() / "visit.wasm";
  const std::filesystem::path copy = out.path() / "visit.wasm.gz";

  ASSERT_TRUE(PrecompressedCopy::WriteBeside(target, Text(8000)));
  EXPECT_EQ(Gunzip(ReadFile(copy)), Text(8000));
  ASSERT_TRUE(PrecompressedCopy::WriteBeside(target, Text(9000)));
  EXPECT_EQ(Gunzip(ReadFile(copy)), Text(9000)) << "replaced with the new version";
  // The file became one not worth a copy: the server must not hand out the old one.
  ASSERT_TRUE(PrecompressedCopy::WriteBeside(target, Noise(9000)));
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(PrecompressedCopy::WriteBeside(target, Noise(9000))) << "nothing to remove";
}

}  // namespace
}  // namespace hv
