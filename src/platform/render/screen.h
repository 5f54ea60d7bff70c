#pragma once

#include "platform/core/vector2.h"

namespace hv {

// The device screen in pixels; the canvas of every interface, origin at the bottom left.
// Headless runs start at 1080 x 1920 portrait; tests may change it and Reset() it.
class Screen {
 public:
  static int width();
  static int height();
  static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  // Sizes below 1 are raised to 1, so layouts never divide by zero.
  static void SetSize(int width, int height);
  static void Reset();

  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
};

}  // namespace hv
