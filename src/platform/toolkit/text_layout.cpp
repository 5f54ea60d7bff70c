#include "platform/toolkit/text_layout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "platform/render/font_stack.h"

namespace hv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

std::u32string TextLayout::Decode(std::string_view utf8) {
  std::string valid;
  valid.reserve(utf8.size());
  // Malformed bytes become U+FFFD first; the unchecked conversion below relies on valid input.
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), kReplacement);
  std::u32string out;
  out.reserve(valid.size());
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

TextLayout TextLayout::Make(std::string_view text, float font_size, float wrap_width,
                            const FontStack* fonts) {
  const FontStack& face = fonts ? *fonts : *FontStack::Current();
  TextLayout out;
  font_size = std::max(0.0f, font_size);
  out.line_height_ = face.LineHeight(font_size);
  out.ascent_ = face.Ascent(font_size);
  if (text.empty()) return out;
  const std::u32string chars = Decode(text);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    if (i == chars.size() || chars[i] == U'\n') {
      std::size_t end = i;
      if (end > start && chars[end - 1] == U'\r') --end;
      out.AddParagraph(chars, start, end, font_size, wrap_width, face);
      start = i + 1;
    }
  }
  return out;
}

void TextLayout::AddParagraph(const std::u32string& text, std::size_t begin, std::size_t end,
                              float font_size, float wrap_width, const FontStack& fonts) {
  std::vector<float> advance(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t c = IsSpace(text[i]) ? U' ' : text[i];
    const char32_t next = i + 1 < end ? text[i + 1] : 0;
    advance[i - begin] = fonts.Advance(c, next, font_size);
  }
  auto emit = [&](std::size_t from, std::size_t to) {
    Line line;
    line.first = glyphs_.size();
    float x = 0;
    float visible = 0;
    for (std::size_t i = from; i < to; ++i) {
      const char32_t c = IsSpace(text[i]) ? U' ' : text[i];
      glyphs_.push_back({c, x});
      x += advance[i - begin];
      if (c != U' ') visible = x;
    }
    line.count = glyphs_.size() - line.first;
    line.width = visible;
    lines_.push_back(line);
  };
  std::size_t i = begin;
  if (begin == end) {
    emit(begin, end);
    return;
  }
  while (i < end) {
    const std::size_t line_start = i;
    std::size_t last_space = end;
    float width = 0;
    std::size_t line_end = end;
    std::size_t next = end;
    for (std::size_t j = i; j < end; ++j) {
      const float w = advance[j - begin];
      if (IsSpace(text[j])) {
        last_space = j;
      } else if (wrap_width > 0 && width + w > wrap_width && j > line_start) {
        if (last_space != end && last_space > line_start) {
          line_end = last_space;
          next = last_space + 1;
        } else {
          line_end = j;
          next = j;
        }
        break;
      }
      width += w;
    }
    emit(line_start, line_end);
    i = next;
    // A wrapped line does not start with the spaces it was broken at.
    while (i < end && i != line_start && IsSpace(text[i])) ++i;
  }
}

float TextLayout::width() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace hv
