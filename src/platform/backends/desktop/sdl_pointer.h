#pragma once

#include <deque>

#include "platform/core/frame_service.h"
#include "platform/input/pointer.h"

union SDL_Event;

namespace hv {

class Engine;

// The mouse's left button, or a finger (SDL turns touches into mouse events), as the visitor's
// finger. Events are gathered between frames and applied at the start of the next one, a press
// and a release never in the same frame, so that a quick click is still a tap. Positions are
// turned from window points into canvas units. Installs itself as the current pointer and must
// be destroyed before its engine.
class SdlPointer : public Pointer, public FrameService {
 public:
  explicit SdlPointer(Engine& engine);
  ~SdlPointer() override;
  SdlPointer(const SdlPointer&) = delete;
  SdlPointer& operator=(const SdlPointer&) = delete;

  // Takes mouse events; others are left alone. `window_width` and `window_height` are the
  // window's size in points.
  void Handle(const SDL_Event& event, int window_width, int window_height);

  Vector2 position() const override { return position_; }
  Vector2 press_position() const override { return press_position_; }
  bool pressed_this_frame() const override { return pressed_; }
  bool released_this_frame() const override { return released_; }
  bool held() const override { return held_; }
  void OnFrameStart() override;

 private:
  enum class Kind { kPress, kMove, kRelease };
  struct Gesture {
    Kind kind;
    Vector2 position;
  };
  Vector2 ToCanvas(int x, int y, int window_width, int window_height) const;

  Engine& engine_;
  std::deque<Gesture> queued_;
  Vector2 position_;
  Vector2 press_position_;
  bool pressed_ = false;
  bool released_ = false;
  bool held_ = false;
};

}  // namespace hv
