/*
 * At time scale 0, real time and the frame count still advance.
 */
#include "platform/core/clock.h"

namespace hv {

void Clock::Advance(double real_delta) {
  real_delta_ = real_delta;
  real_time_ += real_delta;
  delta_ = real_delta * time_scale_;
  time_ += delta_;
  ++frame_count_;
}

}  // namespace hv
