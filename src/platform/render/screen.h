#pragma once

#include "platform/core/vector2.h"

namespace hv {

// The device screen. The interface, the pointer and the cameras work in canvas units (the
// canvas scaler's, origin at the bottom left); the renderer draws the canvas into the screen's
// pixels. Headless runs start at 1080 × 1920 portrait, one unit a pixel; tests may change it
// and Reset() it.
class Screen {
 public:
  // The canvas, in interface units.
  static int width();
  static int height();
  static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // The screen in pixels.
  static int pixel_width();
  static int pixel_height();

  // A canvas of this many units drawn one unit a pixel. Sizes below 1 are raised to 1, so
  // layouts never divide by zero.
  static void SetSize(int width, int height);
  // A screen of this many pixels, the canvas sized by the canvas scaler; `pixels_per_point`
  // (the device pixel ratio) where the backend knows it, 0 where it does not.
  static void SetPixelSize(int width, int height, float pixels_per_point = 0);
  static void Reset();

  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
};

}  // namespace hv
