#pragma once

#include "platform/core/vector3.h"

namespace hv {

// Unit quaternion rotation (x, y, z vector part, w scalar part).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // Hamilton product: applying the result rotates by b, then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates a vector.
  friend Vector3 operator*(Quaternion q, Vector3 v);
  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);
  // Rotation of `degrees` about `axis` (any length but zero).
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation by z degrees about Z, then x about X, then y about Y (the usual Euler order).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  // Shortest rotation taking direction `from` to direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Spherical interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
};

}  // namespace hv
