#pragma once

#include <string>

#include "platform/toolkit/graphic.h"

namespace hv {

// A text element: UTF-8 text, an integer font size and an alignment in its rectangle. It is
// measured with the installed faces' metrics (TextLayout, FontStack), headless or not, so
// layouts are the same in every run and on every screen.
class Text : public Graphic {
  HV_KIND(Text)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The authored size; what is drawn and measured is this times the text scale.
  int font_size() const { return font_size_; }
  void SetFontSize(int size);
  // The font size at the present text scale.
  int scaled_font_size() const;

  // The visitor's text size for every text, 1 (as authored) to kMaxTextScale: set once for the
  // whole interface, so that boxes that fit their text fit it at any size.
  static float text_scale() { return text_scale_; }
  static void SetTextScale(float scale);
  static constexpr float kMaxTextScale = 2;

  enum class Alignment {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight,
  };
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

  // With a best fit, a text too long for its rectangle is drawn smaller, down to `min_size`
  // (whatever the text scale), rather than running out of it: for one-line places such as a
  // title bar. 0 turns it off.
  void SetBestFit(int min_size);
  int best_fit_min() const { return best_fit_min_; }
  // The size the text is drawn at: the scaled font size, or the largest size from it down to
  // the best fit's minimum at which the text fits its rectangle.
  int shown_font_size() const;
  // With an ellipsis, a text that still does not fit its rectangle keeps the lines that fit and
  // ends the last of them with "…", instead of running out of its box.
  void SetEllipsis(bool ellipsis);
  bool ellipsis() const { return ellipsis_; }
  // What is drawn: the text, or its beginning and the ellipsis.
  std::string shown_text() const;

  // Wrapped to the element's width; a single line when the element has no width.
  Vector2 preferred_size() const override;
  // The longest line, unwrapped.
  float preferred_width() const override;

  static constexpr int kDefaultFontSize = 14;

 private:
  std::string text_;
  int font_size_ = kDefaultFontSize;
  Alignment alignment_ = Alignment::kUpperLeft;
  int best_fit_min_ = 0;
  bool ellipsis_ = false;
  static inline float text_scale_ = 1;
};

}  // namespace hv
