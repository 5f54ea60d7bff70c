#pragma once

union SDL_Event;

namespace hv {

class KeyboardFocus;
class SceneManager;

// The window's keys for those who do not use the mouse: Tab and Shift+Tab move the focus,
// Enter or Space presses, Escape goes back, the arrows turn the 360 view where the phone's
// motion does not (they turn the phone too, as W A S D do: SdlSensors).
class SdlKeyboard {
 public:
  explicit SdlKeyboard(KeyboardFocus& focus) : focus_(focus) {}

  // Takes key presses; others are left alone.
  void Handle(const SDL_Event& event, const SceneManager& scenes);

 private:
  KeyboardFocus& focus_;
};

}  // namespace hv
