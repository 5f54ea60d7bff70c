#include "platform/core/frame_pacer.h"

#include <algorithm>

namespace hv {

bool FramePacer::Tick(double now, int frame_rate, double& elapsed) {
  const double interval = frame_rate > 0 ? 1.0 / frame_rate : 0;
  if (!started_) {
    started_ = true;
    last_ = now;
    next_due_ = now + interval;
    elapsed = interval > 0 ? interval : 1.0 / 60;
    return true;
  }
  if (now < next_due_ - interval * kEarlyShare) return false;
  elapsed = std::clamp(now - last_, 0.0, kMaxFrameSeconds);
  last_ = now;
  // Due times keep to the rate's grid, so that early and late frames even out; a frame
  // that is a whole interval behind starts a new grid rather than running a burst.
  next_due_ += interval;
  if (next_due_ <= now) next_due_ = now + interval;
  return true;
}

}  // namespace hv
