#pragma once

#include "authoring/bundle/bundle_problem.h"
#include "authoring/bundle/visit_bundle.h"

namespace hv {

struct Color;

// Finds the theme's text colours that read poorly on the colour they are drawn on: a contrast
// ratio under 4.5:1, the least that body text needs to be read by visitors with low vision.
class ThemeContrastCheck {
 public:
  static constexpr double kLeastRatio = 4.5;

  // One warning per pair of colours, naming both and their ratio.
  static BundleProblems Warnings(const VisitBundle& bundle);

  // The contrast ratio of two opaque colours, 1 to 21; translucent ones are first laid over
  // what they are drawn on by the caller.
  static double Ratio(const Color& a, const Color& b);
};

}  // namespace hv
