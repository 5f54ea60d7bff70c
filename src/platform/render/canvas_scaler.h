#pragma once

namespace hv {

// Lays the interface out for the reference size and scales it to the screen: by the width on
// screens narrower than the reference's proportions (tall phones), by the height on wider ones
// (tablets, landscape windows). The canvas is thus never smaller than the reference on either
// axis, and what is anchored to its edges stays whole.
class CanvasScaler {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  struct Canvas {
    int width = kReferenceWidth;  // interface units
    int height = kReferenceHeight;
    float scale = 1;  // pixels per interface unit
  };

  // The canvas for a screen of `pixel_width` × `pixel_height` pixels (each at least 1).
  static Canvas For(int pixel_width, int pixel_height);
};

}  // namespace hv
