#include "platform/toolkit/text.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/rect_transform.h"

namespace hv {
namespace {

// Characters, not bytes: continuation bytes of UTF-8 do not start a character.
std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  size = std::max(0, size);
  if (font_size_ == size) return;
  font_size_ = size;
  SetVerticesDirty();
}

float Text::preferred_width() const {
  float widest = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text_.find('\n', start);
    std::string_view line(text_.data() + start,
                          (end == std::string::npos ? text_.size() : end) - start);
    widest = std::max(widest, static_cast<float>(CountCharacters(line)) * font_size_ * 0.5f);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return widest;
}

Vector2 Text::preferred_size() const {
  const float char_width = font_size_ * 0.5f;
  const float line_height = font_size_ * 1.2f;
  float box_width = 0;
  if (const RectTransform* rect = rect_transform()) box_width = rect->size().x;

  float widest = 0;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text_.find('\n', start);
    std::string_view line(text_.data() + start,
                          (end == std::string::npos ? text_.size() : end) - start);
    float width = static_cast<float>(CountCharacters(line)) * char_width;
    if (box_width > 0 && width > box_width) {
      lines += static_cast<int>(std::ceil(width / box_width));
      widest = box_width;
    } else {
      lines += 1;
      widest = std::max(widest, width);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (text_.empty()) lines = 0;
  return {widest, static_cast<float>(lines) * line_height};
}

}  // namespace hv
