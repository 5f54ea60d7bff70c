#pragma once

#include <string>

#include "platform/core/vector3.h"

namespace hv {

// Unit quaternion rotation (x, y, z vector part, w scalar part), in the left-handed, +Y up,
// +Z forward frame: a positive angle about +Y turns +Z towards +X.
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
  // Exact comparison; use SameRotation for computed values.
  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The conjugate: rotations are kept unit length, so that is their inverse.
  static Quaternion Inverse(Quaternion q);
  // Unit length; identity for a quaternion too short to have a direction.
  static Quaternion Normalize(Quaternion q);
  Quaternion Normalized() const { return Normalize(*this); }
  // Rotation of `degrees` about `axis` (any length but zero).
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation by z degrees about Z, then x about X, then y about Y (the usual Euler order):
  // AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
  // At x = 90 or 270 only y +- z is defined; z is then 0.
  Vector3 EulerAngles() const;
  // Shortest rotation taking direction `from` to direction `to` (lengths do not matter);
  // identity when either is zero, a half turn about a perpendicular axis when they are opposite.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible;
  // identity for a zero forward, and the shortest turn from +Z when forward is parallel to up.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Spherical interpolation along the shorter arc, t clamped to 0..1; nearly equal rotations
  // use normalized linear interpolation, where the spherical form loses precision.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  // True when a and b turn vectors alike within `degrees` (q and -q are the same rotation).
  static bool SameRotation(Quaternion a, Quaternion b, float degrees = 1e-3f) {
    return Angle(a, b) <= degrees;
  }

  // "(x, y, z, w)", each float in its shortest exact text.
  std::string ToString() const;
};

}  // namespace hv
