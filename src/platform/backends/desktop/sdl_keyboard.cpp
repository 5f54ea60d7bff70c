#include "platform/backends/desktop/sdl_keyboard.h"

#include <SDL2/SDL.h>

#include "platform/toolkit/keyboard_focus.h"

namespace hv {

void SdlKeyboard::Handle(const SDL_Event& event, const SceneManager& scenes) {
  if (event.type != SDL_KEYDOWN) return;
  using Key = KeyboardFocus::Key;
  switch (event.key.keysym.sym) {
    case SDLK_TAB:
      focus_.Press((event.key.keysym.mod & KMOD_SHIFT) ? Key::kPrevious : Key::kNext, scenes);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      // Held down, a key repeats: one press is one tap.
      if (!event.key.repeat) focus_.Press(Key::kActivate, scenes);
      break;
    case SDLK_ESCAPE:
      if (!event.key.repeat) focus_.Press(Key::kBack, scenes);
      break;
    // Held down, an arrow goes on turning, a step each repeat.
    case SDLK_LEFT:
      focus_.Press(Key::kLeft, scenes);
      break;
    case SDLK_RIGHT:
      focus_.Press(Key::kRight, scenes);
      break;
    case SDLK_UP:
      focus_.Press(Key::kUp, scenes);
      break;
    case SDLK_DOWN:
      focus_.Press(Key::kDown, scenes);
      break;
    default:
      break;
  }
}

}  // namespace hv
