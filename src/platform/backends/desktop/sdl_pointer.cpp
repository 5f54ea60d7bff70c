/*
 * Queues left-button and motion events as they arrive, then replays them at frame starts into the
 * state that the getters report. Handle only fills the queue and OnFrameStart only drains it, so
 * the pointer's state stays the same throughout a frame.
 */
#include "platform/backends/desktop/sdl_pointer.h"

#include <SDL2/SDL.h>

#include "platform/scene/engine.h"
#include "platform/render/screen.h"

namespace hv {

SdlPointer::SdlPointer(Engine& engine) : engine_(engine) {
  engine_.AddFrameService(this);
  Pointer::Install(this);
}

SdlPointer::~SdlPointer() {
  engine_.RemoveFrameService(this);
  if (Pointer::Current() == this) Pointer::Install(nullptr);
}

// Canvas y grows upwards while window y grows downwards. In a 400 × 800 window on a 1080 × 2160
// screen, (100, 200) becomes (270, 1620). A window size of zero counts as 1 to avoid dividing by
// it.
Vector2 SdlPointer::ToCanvas(int x, int y, int window_width, int window_height) const {
  const float w = static_cast<float>(std::max(1, window_width));
  const float h = static_cast<float>(std::max(1, window_height));
  return {static_cast<float>(x) / w * static_cast<float>(Screen::width()),
          (h - static_cast<float>(y)) / h * static_cast<float>(Screen::height())};
}

void SdlPointer::Handle(const SDL_Event& event, int window_width, int window_height) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        queued_.push_back(
            {Kind::kPress, ToCanvas(event.button.x, event.button.y, window_width, window_height)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        queued_.push_back({Kind::kRelease,
                           ToCanvas(event.button.x, event.button.y, window_width, window_height)});
      }
      break;
    case SDL_MOUSEMOTION:
      queued_.push_back(
          {Kind::kMove, ToCanvas(event.motion.x, event.motion.y, window_width, window_height)});
      break;
    default:
      break;
  }
}

// The pressed and released flags last one frame, while held_ carries over.
void SdlPointer::OnFrameStart() {
  pressed_ = false;
  released_ = false;
  // Moves are applied up to the next press or release, which ends this frame's share.
  while (!queued_.empty()) {
    const Gesture g = queued_.front();
    if (g.kind == Kind::kMove) {
      position_ = g.position;
      queued_.pop_front();
      continue;
    }
    queued_.pop_front();
    if (g.kind == Kind::kPress) {
      position_ = press_position_ = g.position;
      pressed_ = held_ = true;
    } else if (held_) {
      // A release with no press before it changes nothing, yet still ends the frame's share.
      position_ = g.position;
      released_ = true;
      held_ = false;
    }
    break;
  }
}

}  // namespace hv
