#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/rect.h"
#include "platform/toolkit/accessibility_tree.h"

namespace hv {

class PointerScript;
class SceneManager;

// The keyboard's way through a window's screen: Tab and Shift+Tab move the focus through the
// buttons of the accessibility tree in reading order, round at the ends; Enter or Space
// presses the focused one through the pointer, as a tap would; Escape goes back. The focus
// stays on the same button (its name, and its rank among buttons of that name) while the
// screen changes around it, and leaves when that button goes. A focused row of a scroll view
// is scrolled whole into its viewport.
class KeyboardFocus {
 public:
  // The arrows go to what the screen turns or moves with them (ArrowKeyHandler).
  enum class Key { kNext, kPrevious, kActivate, kBack, kLeft, kRight, kUp, kDown };

  explicit KeyboardFocus(PointerScript& pointer) : pointer_(pointer) {}

  // After a frame: follows the screen's changes.
  void Update(const SceneManager& scenes);
  // True when the key did something.
  bool Press(Key key, const SceneManager& scenes);

  // The focused button's box (canvas units, from the bottom left), where the ring is drawn.
  std::optional<Rect> ring() const;
  std::optional<std::string> focused_name() const;

 private:
  void Focus(std::size_t index);

  PointerScript& pointer_;
  AccessibilityTree tree_;
  std::optional<std::size_t> focused_;  // in tree_.nodes()
  std::string name_;
  int rank_ = 0;
};

}  // namespace hv
