#include "platform/render/screen.h"

#include <algorithm>

namespace hv {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

}  // namespace hv
