#pragma once

#include "platform/core/frame_loop.h"
#include "platform/input/queued_pointer.h"

namespace hv::test {

// The run's queued pointer for a test that composes its own engine: sampled by the engine's
// frames and installed as the current pointer while it lives. Goes before its engine.
class ScriptedPointer : public QueuedPointer {
 public:
  explicit ScriptedPointer(FrameLoop& loop) : loop_(loop), previous_(Pointer::Current()) {
    loop_.AddFrameService(this);
    Pointer::Install(this);
  }
  ~ScriptedPointer() override {
    loop_.RemoveFrameService(this);
    if (Pointer::Current() == this) Pointer::Install(previous_);
  }

 private:
  FrameLoop& loop_;
  Pointer* previous_;
};

}  // namespace hv::test
