#include "platform/core/random.h"

#include <algorithm>

namespace hv {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);  // 1 .. 2^32-1
  // Draws at or above the largest multiple of span are rejected so that every value is equally
  // likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 reaches 1 exactly.
  const uint32_t bits = static_cast<uint32_t>(engine_()) >> 8;
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float t = Value();
  if (!(min <= max) && !(max < min)) return min;  // a NaN bound has no range
  // In double so that a range as wide as the floats themselves does not overflow.
  const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
  const float lo = std::min(min, max), hi = std::max(min, max);
  return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace hv
