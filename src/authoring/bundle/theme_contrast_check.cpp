#include "authoring/bundle/theme_contrast_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "authoring/bundle/bundle_loader.h"
#include "platform/core/color.h"

namespace hv {
namespace {

double Linear(float channel) {
  const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Color& c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// `top` drawn over the opaque `under`.
Color Over(const Color& top, const Color& under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1};
}

// As the bundle writes it, so that the author finds it.
std::string HexOf(const Color& c) {
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  char text[10];
  if (byte(c.a) == 255) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
  }
  return text;
}

}  // namespace

double ThemeContrastCheck::Ratio(const Color& a, const Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

BundleProblems ThemeContrastCheck::Warnings(const VisitBundle& bundle) {
  const BundleTheme::Colours& c = bundle.theme.colours;
  // Translucent backgrounds lie over the screen's panel colour, and that over black, the colour
  // the screen is cleared to. Texts over pictures and veils are left out: what shows under them
  // is a picture, not a colour of the theme.
  const Color ground = Over(c.panel, Color::Black());
  struct Pair {
    const char* text_member;
    Color text;
    const char* background_member;
    Color background;
    const char* where;
  };
  const Pair pairs[] = {
      {"header_text", c.header_text, "header", c.header, "the header's title and subtitle"},
      {"text", c.text, "panel", c.panel, "the texts of panels and screens"},
      {"text", c.text, "button", c.button, "the labels of buttons, toggles and answers"},
      {"text", c.text, "mark", c.mark, "the label of the content button that is open"},
  };
  BundleProblems warnings;
  for (const Pair& pair : pairs) {
    const Color background = Over(pair.background, ground);
    const double ratio = Ratio(Over(pair.text, background), background);
    if (ratio >= kLeastRatio) continue;
    char figure[16];
    std::snprintf(figure, sizeof figure, "%.2f", std::floor(ratio * 100) / 100);
    warnings.push_back(
        {std::string(BundleLoader::kVisitFile), std::string("theme.colours.") + pair.text_member,
         "the text colour " + HexOf(pair.text) + " on theme.colours." + pair.background_member +
             " " + HexOf(pair.background) + " has a contrast of " + figure +
             ":1, under the 4.5:1 that text needs to be read easily (" + pair.where + ")"});
  }
  return warnings;
}

}  // namespace hv
