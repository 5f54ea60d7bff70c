#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace hv {

// Scalar helpers shared by the maths types and the app's animations.
struct Mathf {
  static constexpr float kPi = 3.14159265358979323846f;
  static constexpr float kDeg2Rad = kPi / 180.0f;
  static constexpr float kRad2Deg = 180.0f / kPi;

  static constexpr float Radians(float degrees) { return degrees * kDeg2Rad; }
  static constexpr float Degrees(float radians) { return radians * kRad2Deg; }

  // Bounds given in either order are both accepted, so callers need not sort them.
  static constexpr float Clamp(float value, float min, float max) {
    if (max < min) std::swap(min, max);
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    if (max < min) std::swap(min, max);
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t is clamped to 0..1: an animation overshooting its end must not overshoot the value.
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Fraction of the way from a to b at which value lies, clamped to 0..1; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
  }

  // Equal within a relative tolerance of about one part in a million; exact zero only
  // matches values that are themselves tiny.
  static bool Approximately(float a, float b) {
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
  }

  // t wrapped into [0, length), also for negative t (unlike fmod); 0 for a length that is not
  // positive.
  static float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    return (r >= length || r < 0.0f) ? 0.0f : r;
  }

  // Steps from current towards target by at most max_delta, never past it.
  static float MoveTowards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
  }
};

}  // namespace hv
