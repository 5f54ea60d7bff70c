#pragma once

#include <cmath>
#include <string>

#include "platform/core/float_text.h"
#include "platform/core/mathf.h"

namespace hv {

// Left-handed: +X right, +Y up, +Z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // Exact comparison; use ApproximatelyEqual for computed values.
  constexpr bool operator==(const Vector3&) const = default;

  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The same formula in either handedness: Cross(Right, Up) is Forward here.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // Unit vector, or zero for a vector too short to have a direction.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  static Vector3 Normalize(Vector3 v) { return v.Normalized(); }

  // Unsigned angle in degrees between two directions; 0 when either is too short.
  static float Angle(Vector3 a, Vector3 b) {
    double la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-15 || lb < 1e-15) return 0.0f;
    // atan2 of |a x b| and a.b keeps precision near 0 and 180 degrees, where acos does not.
    Vector3 c = Cross(a, b);
    return static_cast<float>(
        std::atan2(static_cast<double>(c.Magnitude()), static_cast<double>(Dot(a, b))) *
        (180.0 / 3.14159265358979323846));
  }

  // t clamped to 0..1.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Steps from current towards target by at most max_distance, never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance) {
    Vector3 d = target - current;
    float len = d.Magnitude();
    if (len <= max_distance || len == 0.0f) return target;
    return current + d / len * max_distance;
  }
  // v without its component along normal.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    float n2 = normal.SqrMagnitude();
    if (n2 < 1e-15f) return v;
    return v - normal * (Dot(v, normal) / n2);
  }
  // Equal when the squared length of the difference is below 1e-10.
  static constexpr bool ApproximatelyEqual(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
  }

  // "(x, y, z)", each float in its shortest exact text.
  std::string ToString() const { return FloatTuple({x, y, z}); }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace hv
