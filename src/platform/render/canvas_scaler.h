#pragma once

namespace hv {

// Lays the interface out for a reference size and scales it to the screen. A screen taller
// than wide takes the portrait reference, one wider than tall the landscape one, so that the
// interface keeps its sizes in units (and its text and controls their size on the glass) when
// a phone is turned. Against its reference the canvas is scaled by the width on screens
// narrower than the reference's proportions and by the height on wider ones: it is thus never
// smaller than the reference on either axis, and what is anchored to its edges stays whole.
class CanvasScaler {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;
  static constexpr int kLandscapeReferenceWidth = kReferenceHeight;
  static constexpr int kLandscapeReferenceHeight = kReferenceWidth;

  // The most points (the browser's pixels, the desktop's unscaled pixels) a unit may take on
  // the glass: a little above the largest tablet's 0.71 (1366 points along its 1920 units). A
  // larger window shows more room instead of larger text; phones and tablets never reach it.
  static constexpr float kMostPointsPerUnit = 0.75f;

  struct Canvas {
    int width = kReferenceWidth;  // interface units
    int height = kReferenceHeight;
    float scale = 1;  // pixels per interface unit
  };

  // The canvas for a screen of `pixel_width` × `pixel_height` pixels (each at least 1), whose
  // `pixels_per_point`, when known (above 0), caps the scale at kMostPointsPerUnit.
  static Canvas For(int pixel_width, int pixel_height, float pixels_per_point = 0);
  // Whether a canvas of this size is laid out for the landscape reference.
  static bool IsLandscape(int width, int height) { return width > height; }
};

}  // namespace hv
