#include "platform/render/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace hv {

CanvasScaler::Canvas CanvasScaler::For(int pixel_width, int pixel_height, float pixels_per_point) {
  const double w = std::max(1, pixel_width);
  const double h = std::max(1, pixel_height);
  const bool landscape = IsLandscape(static_cast<int>(w), static_cast<int>(h));
  const int reference_width = landscape ? kLandscapeReferenceWidth : kReferenceWidth;
  const int reference_height = landscape ? kLandscapeReferenceHeight : kReferenceHeight;
  Canvas canvas;
  // Compared as w/h against the reference's proportions, without dividing.
  if (w * reference_height <= h * reference_width) {
    canvas.scale = static_cast<float>(w / reference_width);
    canvas.width = reference_width;
    canvas.height = std::max(reference_height, static_cast<int>(std::lround(h / canvas.scale)));
  } else {
    canvas.scale = static_cast<float>(h / reference_height);
    canvas.height = reference_height;
    canvas.width = std::max(reference_width, static_cast<int>(std::lround(w / canvas.scale)));
  }
  const double most = static_cast<double>(kMostPointsPerUnit) * pixels_per_point;
  if (pixels_per_point > 0 && canvas.scale > most) {
    canvas.scale = static_cast<float>(most);
    canvas.width = std::max(reference_width, static_cast<int>(std::lround(w / most)));
    canvas.height = std::max(reference_height, static_cast<int>(std::lround(h / most)));
  }
  return canvas;
}

}  // namespace hv
