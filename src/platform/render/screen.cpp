#include "platform/render/screen.h"

#include <algorithm>

#include "platform/core/scene_changes.h"
#include "platform/render/canvas_scaler.h"

namespace hv {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
int g_pixel_width = Screen::kDefaultWidth;
int g_pixel_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
int Screen::pixel_width() { return g_pixel_width; }
int Screen::pixel_height() { return g_pixel_height; }

void Screen::SetSize(int width, int height) {
  SceneChanges::Note();
  g_width = g_pixel_width = std::max(1, width);
  g_height = g_pixel_height = std::max(1, height);
}

void Screen::SetPixelSize(int width, int height, float pixels_per_point) {
  SceneChanges::Note();
  g_pixel_width = std::max(1, width);
  g_pixel_height = std::max(1, height);
  const CanvasScaler::Canvas canvas =
      CanvasScaler::For(g_pixel_width, g_pixel_height, pixels_per_point);
  g_width = canvas.width;
  g_height = canvas.height;
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

}  // namespace hv
