#include "platform/render/font_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/font.h"
#include "support/temp_folder.h"

namespace hv {

std::span<const unsigned char> EmbeddedFontData();

namespace test {
namespace {

std::span<const unsigned char> Span(const std::string& bytes) {
  return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// Big-endian edits of a font file, found through its table directory.
struct FontBytes {
  std::string bytes;

  std::uint32_t U16(std::size_t at) const {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
  }
  std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
  void SetU16(std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
  }
  void SetU32(std::size_t at, std::uint32_t value) {
    SetU16(at, value >> 16);
    SetU16(at + 2, value & 0xFFFF);
  }
  // The directory entry of a table.
  std::size_t Entry(const char* tag) const {
    for (std::size_t i = 0; i < U16(4); ++i) {
      if (bytes.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    }
    ADD_FAILURE() << "no table " << tag;
    return 12;
  }
  std::size_t Table(const char* tag) const { return U32(Entry(tag) + 8); }
  // Where glyph `g`'s outline starts.
  std::size_t Glyph(std::uint32_t g) const {
    const bool long_index = U16(Table("head") + 50) == 1;
    const std::size_t loca = Table("loca");
    return Table("glyf") + (long_index ? U32(loca + 4 * g) : 2 * U16(loca + 2 * g));
  }
  // The character map stb_truetype reads: the Windows Unicode one.
  std::size_t UnicodeMap() const {
    const std::size_t cmap = Table("cmap");
    for (std::size_t i = 0; i < U16(cmap + 2); ++i) {
      const std::size_t record = cmap + 4 + 8 * i;
      if (U16(record) == 3 && U16(record + 2) == 1) return cmap + U32(record + 4);
    }
    ADD_FAILURE() << "no Unicode map";
    return cmap;
  }
};

FontBytes CastleLetters() {
  return {TempFolder::Read(std::filesystem::path(__FILE__).parent_path() / "castle_letters.ttf")};
}

TEST(FontFileCheckTest, RealFacesPass) {
  EXPECT_EQ(FontFileCheck::Problem(EmbeddedFontData()), std::nullopt);
  EXPECT_EQ(FontFileCheck::Problem(Span(CastleLetters().bytes)), std::nullopt);
  // Whole faces of every size from the system's fonts, composites and kerning included.
  int checked = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator("/usr/share/fonts/truetype/dejavu")) {
    if (entry.path().extension() != ".ttf") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = TempFolder::Read(entry.path());
    EXPECT_EQ(FontFileCheck::Problem(Span(bytes)), std::nullopt);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(FontFileCheckTest, DamagedOrUnsupportedFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::function<void(FontBytes&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", [](FontBytes& f) { f.bytes.clear(); }, "is not a TrueType or OpenType font"},
      {"a picture", [](FontBytes& f) { f.bytes = "\x89PNG\r\n\x1a\n0000000000000000"; },
       "is not a TrueType or OpenType font"},
      {"cut in half", [](FontBytes& f) { f.bytes.resize(f.bytes.size() / 2); },
       "runs past the end of the file"},
      {"PostScript outlines", [](FontBytes& f) { f.bytes.replace(f.Entry("glyf"), 4, "CFF "); },
       "has PostScript (CFF) outlines"},
      {"more glyphs than metrics",
       [](FontBytes& f) { f.SetU16(f.Table("maxp") + 4, f.U16(f.Table("maxp") + 4) + 100); },
       "its advance widths do not cover its glyphs"},
      {"an em square of 0 units", [](FontBytes& f) { f.SetU16(f.Table("head") + 18, 0); },
       "em square of 0 units"},
      {"a binary search that leaves the segments",
       [](FontBytes& f) { f.SetU16(f.UnicodeMap() + 12, 40000); }, "search fields"},
      {"an outline beyond its table",
       [](FontBytes& f) {
         f.SetU32(f.Entry("glyf") + 12, static_cast<std::uint32_t>(f.Glyph(1) - f.Table("glyf")));
       },
       "lies outside its outline table"},
      {"instructions longer than the outline",
       [](FontBytes& f) {
         const std::size_t g = f.Glyph(1);
         f.SetU16(g + 10 + 2 * f.U16(g), 60000);
       },
       "the outline of glyph 1 runs past its end"},
      {"a last contour of one point off the curve",
       [](FontBytes& f) {
         const std::size_t g = f.Glyph(1);
         f.SetU16(g, 1);       // one contour
         f.SetU16(g + 10, 0);  // of one point
         f.SetU16(g + 12, 0);  // no instructions
         f.bytes[g + 14] = 0;  // off the curve, both coordinates in two bytes
       },
       "ends on a lone point off its curve"},
      {"a composite made of itself",
       [](FontBytes& f) {
         const std::size_t g = f.Glyph(1);
         f.SetU16(g, 0xFFFF);       // one composite
         f.SetU16(g + 10, 0x0003);  // word offsets, as x and y
         f.SetU16(g + 12, 1);       // of glyph 1
       },
       "glyph 1 is made of itself"},
      {"a part placed by its points",
       [](FontBytes& f) {
         const std::size_t g = f.Glyph(1);
         f.SetU16(g, 0xFFFF);
         f.SetU16(g + 10, 0x0001);
         f.SetU16(g + 12, 2);
       },
       "places a part by its points"},
      {"too large", [](FontBytes& f) { f.bytes.resize(FontFileCheck::kMaxBytes + 1); },
       "is larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FontBytes font = CastleLetters();
    c.damage(font);
    const std::optional<std::string> problem = FontFileCheck::Problem(Span(font.bytes));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    std::string error;
    EXPECT_EQ(Font::FromOutside(Span(font.bytes), error), nullptr);
    EXPECT_EQ(error, *problem);
  }
}

TEST(FontFileCheckTest, ALetterIsDrawnWholeWhenItsDeclaredBoxIsWrong) {
  const FontBytes whole = CastleLetters();
  FontBytes squashed = whole;
  // Every outline's box says it ends at the baseline; the points rise above it.
  for (std::uint32_t g = 1; g < whole.U16(whole.Table("maxp") + 4); ++g) {
    squashed.SetU16(squashed.Glyph(g) + 8, 0);
  }
  std::string error;
  const auto drawn = Font::FromOutside(Span(whole.bytes), error);
  const auto damaged = Font::FromOutside(Span(squashed.bytes), error);
  ASSERT_TRUE(drawn && damaged) << error;
  const GlyphBitmap expected = drawn->Rasterise(U'\u57CE', 48);
  const GlyphBitmap got = damaged->Rasterise(U'\u57CE', 48);
  ASSERT_GT(expected.height, 20);
  EXPECT_EQ(got.height, expected.height);
  EXPECT_EQ(got.top, expected.top);
  EXPECT_EQ(got.coverage, expected.coverage);
}

}  // namespace
}  // namespace test
}  // namespace hv
