#include "platform/toolkit/text.h"

#include <algorithm>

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
  if (best_fit_min_ <= 0 || rect == nullptr || text_.empty()) return font_size_;
  const Vector2 box = rect->size();
  for (int size = font_size_; size > best_fit_min_; --size) {
    const TextLayout layout = TextLayout::Make(text_, static_cast<float>(size), box.x);
    if (layout.height() <= box.y && layout.width() <= box.x) return size;
  }
  return std::min(font_size_, best_fit_min_);
}

float Text::preferred_width() const {
  return TextLayout::Make(text_, static_cast<float>(font_size_), 0).width();
}

Vector2 Text::preferred_size() const {
  float box_width = 0;
  if (const RectTransform* rect = rect_transform()) box_width = rect->size().x;
  const TextLayout layout = TextLayout::Make(text_, static_cast<float>(font_size_), box_width);
  return {layout.width(), layout.height()};
}

}  // namespace hv
