#pragma once

#include <string_view>

#include "platform/core/rect.h"

namespace hv {

// Immediate-mode drawing for diagnostics: what a component draws in its overlay hook this
// frame. Rectangles are in screen pixels from the top left, as diagnostics are laid out.
class Overlay {
 public:
  virtual ~Overlay() = default;
  // Forgets the previous frame's drawing.
  virtual void BeginFrame() = 0;
  virtual void Label(Rect rect, std::string_view text) = 0;
  virtual void Box(Rect rect, std::string_view text) = 0;
  // Draws a button; true in the frame it is pressed.
  virtual bool Button(Rect rect, std::string_view text) = 0;
};

}  // namespace hv
