#pragma once

namespace hv {

// A platform service that runs at the start of every frame, before any component: input
// sampling, network polling, audio playback.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void OnFrameStart() = 0;
};

}  // namespace hv
