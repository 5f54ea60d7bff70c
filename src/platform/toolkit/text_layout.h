#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class FontStack;

// Where the characters of a text go: lines broken at line breaks and, given a width, wrapped
// at spaces (a word wider than the width is broken between characters). The same numbers serve
// layout and drawing, so what layout fitters measure is what the screen shows.
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    float x = 0;  // the pen position from the start of its line
  };
  struct Line {
    std::size_t first = 0;  // index of its first glyph
    std::size_t count = 0;
    float width = 0;  // without trailing spaces
  };

  // `wrap_width` of 0 or less keeps each line whole. The installed faces when `fonts` is null.
  static TextLayout Make(std::string_view text, float font_size, float wrap_width,
                         const FontStack* fonts = nullptr);

  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  float line_height() const { return line_height_; }
  // From the top of a line to its baseline.
  float ascent() const { return ascent_; }
  // The widest line, and all lines stacked; 0 high for an empty text.
  float width() const;
  float height() const { return line_height_ * static_cast<float>(lines_.size()); }

  // The text's characters; each invalid UTF-8 sequence becomes U+FFFD.
  static std::u32string Decode(std::string_view utf8);

 private:
  void AddParagraph(const std::u32string& text, std::size_t begin, std::size_t end, float font_size,
                    float wrap_width, const FontStack& fonts);

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float line_height_ = 0;
  float ascent_ = 0;
};

}  // namespace hv
