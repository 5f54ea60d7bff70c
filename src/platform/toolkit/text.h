#pragma once

#include <string>

#include "platform/toolkit/graphic.h"

namespace hv {

// A text element: UTF-8 text and an integer font size. Headless metrics: each character is
// half the font size wide and each line 1.2 font sizes high, so layouts are reproducible.
class Text : public Graphic {
  HV_KIND(Text)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int font_size() const { return font_size_; }
  void SetFontSize(int size);

  // Wrapped to the element's width; a single line when the element has no width.
  Vector2 preferred_size() const override;
  // The longest line, unwrapped.
  float preferred_width() const override;

  static constexpr int kDefaultFontSize = 14;

 private:
  std::string text_;
  int font_size_ = kDefaultFontSize;
};

}  // namespace hv
