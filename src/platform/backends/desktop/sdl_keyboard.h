#pragma once

union SDL_Event;

namespace hv {

class KeyboardFocus;
class SceneManager;

// The window's keys for those who do not use the mouse: Tab and Shift+Tab move the focus,
// Enter or Space presses, Escape goes back. The arrow keys and W A S D stay the phone's turns.
class SdlKeyboard {
 public:
  explicit SdlKeyboard(KeyboardFocus& focus) : focus_(focus) {}

  // Takes key presses; others are left alone.
  void Handle(const SDL_Event& event, const SceneManager& scenes);

 private:
  KeyboardFocus& focus_;
};

}  // namespace hv
