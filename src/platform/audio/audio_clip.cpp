#include "platform/audio/audio_clip.h"

#include <cmath>

namespace hv {

AudioClip::AudioClip(std::string name, double length_seconds)
    : Object(std::move(name)),
      length_(std::isfinite(length_seconds) && length_seconds > 0 ? length_seconds : 0) {}

}  // namespace hv
