/*
 * Finds the axis on which the screen is tighter, fixes that side at the reference size and lets
 * the other side grow.
 */
#include "platform/render/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace hv {

CanvasScaler::Canvas CanvasScaler::For(int pixel_width, int pixel_height) {
  const double w = std::max(1, pixel_width);
  const double h = std::max(1, pixel_height);
  Canvas canvas;
  // Compared as w/h against the reference's proportions, without dividing.
  if (w * kReferenceHeight <= h * kReferenceWidth) {
    canvas.scale = static_cast<float>(w / kReferenceWidth);
    canvas.width = kReferenceWidth;
    // A 1440 by 3200 screen has a scale of 1.333 and a height of 2400; the maximum stops rounding
    // from going below the reference.
    canvas.height = std::max(kReferenceHeight, static_cast<int>(std::lround(h / canvas.scale)));
  } else {
    canvas.scale = static_cast<float>(h / kReferenceHeight);
    canvas.height = kReferenceHeight;
    canvas.width = std::max(kReferenceWidth, static_cast<int>(std::lround(w / canvas.scale)));
  }
  return canvas;
}

}  // namespace hv
