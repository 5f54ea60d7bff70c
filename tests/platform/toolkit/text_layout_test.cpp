#include "platform/toolkit/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/font.h"

namespace hv::test {
namespace {

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const TextLayout::Line& line : layout.lines()) {
    std::string text;
    for (std::size_t g = line.first; g < line.first + line.count; ++g) {
      text += static_cast<char>(layout.glyphs()[g].codepoint);
    }
    out.push_back(text);
  }
  return out;
}

TEST(TextLayoutTest, TheBuiltInFontHasTheLettersOfBothLanguages) {
  const Font& font = Font::Default();
  ASSERT_TRUE(font.ok());
  for (char32_t c : std::u32string(U"AZaz09éèêàçœÉÈÀÇ«»’…")) {
    EXPECT_TRUE(font.HasGlyph(c)) << static_cast<unsigned>(c);
  }
  // Metrics scale with the size.
  EXPECT_FLOAT_EQ(font.LineHeight(40), 2 * font.LineHeight(20));
  EXPECT_GT(font.Advance(U'W', 0, 20), font.Advance(U'i', 0, 20));
}

TEST(TextLayoutTest, BreaksAtLineBreaksAndWrapsAtSpaces) {
  const float word = TextLayout::Make("word", 20, 0).width();
  const float x = TextLayout::Make("x", 20, 0).width();
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two", 0, {"one two"}},
      {"a\nb\r\nc", 0, {"a", "b", "c"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      // Two words that fit side by side stay together; a third goes on.
      {"word word word", word * 2.5f, {"word word", "word"}},
      // The spaces a line is broken at start no line.
      {"word    word", word * 1.2f, {"word   ", "word"}},
      // A word wider than the box is broken between its characters.
      {"xxxxxxxx", x * 3.5f, {"xxx", "xxx", "xx"}},
      {"", 100, {}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = TextLayout::Make(c.text, 20, c.wrap);
    EXPECT_EQ(LinesOf(layout), c.lines) << c.text;
    for (const TextLayout::Line& line : layout.lines()) {
      if (c.wrap > 0) {
        EXPECT_LE(line.width, c.wrap) << c.text;
      }
    }
  }
}

TEST(TextLayoutTest, SizeIsTheWidestLineByTheLinesStacked) {
  const TextLayout layout = TextLayout::Make("ab\nabcd", 30, 0);
  EXPECT_FLOAT_EQ(layout.width(), TextLayout::Make("abcd", 30, 0).width());
  EXPECT_FLOAT_EQ(layout.height(), 2 * Font::Default().LineHeight(30));
  // Trailing spaces do not widen a line, and kerning makes a pair narrower than its letters.
  EXPECT_FLOAT_EQ(TextLayout::Make("ab   ", 30, 0).width(), TextLayout::Make("ab", 30, 0).width());
  EXPECT_LT(TextLayout::Make("AV", 30, 0).width(),
            TextLayout::Make("A", 30, 0).width() + TextLayout::Make("V", 30, 0).width());
  EXPECT_EQ(TextLayout::Make("", 30, 0).height(), 0);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(TextLayout::Decode("é€😀"), std::u32string(U"é€😀"));
  EXPECT_EQ(TextLayout::Decode("a\xff"
                               "b"),
            std::u32string(U"a\uFFFDb"));
  // A sequence cut short at the end of the text stands for one character.
  EXPECT_EQ(TextLayout::Decode("a\xe2\x82"), std::u32string(U"a\uFFFD"));
}

}  // namespace
}  // namespace hv::test
