#include "platform/toolkit/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/scene_changes.h"
#include "platform/toolkit/rect_transform.h"
#include "platform/toolkit/shown_changes.h"
#include "platform/toolkit/text_layout.h"

namespace hv {

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  SetVerticesDirty();
  ShownChanges::Note();
}

void Text::SetFontSize(int size) {
  size = std::max(0, size);
  if (font_size_ == size) return;
  font_size_ = size;
  SetVerticesDirty();
}

int Text::scaled_font_size() const {
  return static_cast<int>(std::lround(static_cast<float>(font_size_) * text_scale_));
}

void Text::SetTextScale(float scale) {
  scale = std::isfinite(scale) ? std::clamp(scale, 1.0f, kMaxTextScale) : 1.0f;
  if (scale == text_scale_) return;
  text_scale_ = scale;
  // Every text measures anew: boxes fitted to their text move, and what is read changes size.
  SceneChanges::Note();
  ShownChanges::Note();
}

void Text::SetAlignment(Alignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  SetVerticesDirty();
}

void Text::SetBestFit(int min_size) {
  min_size = std::max(0, min_size);
  if (best_fit_min_ == min_size) return;
  best_fit_min_ = min_size;
  SetVerticesDirty();
}

int Text::shown_font_size() const {
  const RectTransform* rect = rect_transform();
  const int font_size = scaled_font_size();
  if (best_fit_min_ <= 0 || rect == nullptr || text_.empty()) return font_size;
  // Not scaled: larger text may shrink back as far as the designed size allows, no further, for
  // a word that fits its box no other way.
  const int best_fit_min = best_fit_min_;
  const Vector2 box = rect->size();
  // The widest word at the font size; words scale with the size. A size at which a word would
  // be broken between its letters does not fit.
  float widest_word = 0;
  {
    std::string_view rest = text_;
    while (!rest.empty()) {
      const std::size_t end = rest.find_first_of(" \n");
      widest_word =
          std::max(widest_word,
                   TextLayout::Make(rest.substr(0, end), static_cast<float>(font_size), 0).width());
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
  }
  for (int size = font_size; size > best_fit_min; --size) {
    if (font_size > 0 &&
        widest_word * static_cast<float>(size) / static_cast<float>(font_size) > box.x + 0.5f) {
      continue;
    }
    const TextLayout layout = TextLayout::Make(text_, static_cast<float>(size), box.x);
    if (layout.height() <= box.y && layout.width() <= box.x) return size;
  }
  return std::min(font_size, best_fit_min);
}

void Text::SetEllipsis(bool ellipsis) {
  if (ellipsis_ == ellipsis) return;
  ellipsis_ = ellipsis;
  SetVerticesDirty();
}

std::string Text::shown_text() const {
  const RectTransform* rect = rect_transform();
  if (!ellipsis_ || rect == nullptr || text_.empty()) return text_;
  const Vector2 box = rect->size();
  const auto size = static_cast<float>(shown_font_size());
  const TextLayout layout = TextLayout::Make(text_, size, box.x);
  // Half a unit of slack: a box sized to its lines holds them all.
  if (layout.height() <= box.y + 0.5f || layout.line_height() <= 0) return text_;
  const std::size_t keep = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::floor((box.y + 0.5f) / layout.line_height())), 1,
      layout.lines().size());
  const char32_t kEllipsis = U'\u2026';
  const float ellipsis_width = TextLayout::Make("\u2026", size, 0).width();
  const std::vector<TextLayout::Glyph>& glyphs = layout.glyphs();
  std::u32string shown;
  for (std::size_t l = 0; l < keep; ++l) {
    const TextLayout::Line& line = layout.lines()[l];
    std::size_t count = line.count;
    if (l + 1 == keep) {
      // As many letters as leave room for the ellipsis, without the spaces before it.
      auto end_of = [&](std::size_t n) {
        return n == line.count ? line.width : glyphs[line.first + n].x;
      };
      while (count > 0 && end_of(count) + ellipsis_width > box.x) --count;
      while (count > 0 && glyphs[line.first + count - 1].codepoint == U' ') --count;
    }
    for (std::size_t g = line.first; g < line.first + count; ++g) shown += glyphs[g].codepoint;
    shown += l + 1 == keep ? kEllipsis : U'\n';
  }
  std::string utf8;
  utf8::utf32to8(shown.begin(), shown.end(), std::back_inserter(utf8));
  return utf8;
}

float Text::preferred_width() const {
  return TextLayout::Make(text_, static_cast<float>(scaled_font_size()), 0).width();
}

Vector2 Text::preferred_size() const {
  float box_width = 0;
  if (const RectTransform* rect = rect_transform()) box_width = rect->size().x;
  const TextLayout layout =
      TextLayout::Make(text_, static_cast<float>(scaled_font_size()), box_width);
  return {layout.width(), layout.height()};
}

}  // namespace hv
