#include "platform/backends/desktop/sdl_pointer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/pointer_script.h"
#include "platform/render/screen.h"

namespace hv {

Vector2 SdlPointer::ToScreen(int x, int y, int window_width, int window_height) {
  const float w = static_cast<float>(std::max(1, window_width));
  const float h = static_cast<float>(std::max(1, window_height));
  return {static_cast<float>(x) / w * static_cast<float>(Screen::width()),
          (h - static_cast<float>(y)) / h * static_cast<float>(Screen::height())};
}

void SdlPointer::Handle(const SDL_Event& event, int window_width, int window_height) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointer_.Press(ToScreen(event.button.x, event.button.y, window_width, window_height));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        // The button comes up where it is, even when no motion said it got there.
        pointer_.MoveTo(ToScreen(event.button.x, event.button.y, window_width, window_height));
        pointer_.Release();
      }
      break;
    case SDL_MOUSEMOTION:
      pointer_.MoveTo(ToScreen(event.motion.x, event.motion.y, window_width, window_height));
      break;
    default:
      break;
  }
}

}  // namespace hv
