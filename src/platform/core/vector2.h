#pragma once

#include <cmath>
#include <string>

#include "platform/core/float_text.h"
#include "platform/core/mathf.h"

namespace hv {

struct Vector2 {
  float x = 0, y = 0;

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact comparison; use ApproximatelyEqual for computed values.
  constexpr bool operator==(const Vector2&) const = default;

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // Unit vector, or zero for a vector too short to have a direction.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  // t clamped to 0..1.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // Equal when the squared length of the difference is below 1e-10.
  static constexpr bool ApproximatelyEqual(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
  }

  // "(x, y)", each float in its shortest exact text.
  std::string ToString() const { return FloatTuple({x, y}); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace hv
