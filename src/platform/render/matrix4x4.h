#pragma once

#include <array>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace hv {

// A 4 × 4 matrix in column-major order, as OpenGL takes it; points are columns on the right.
struct Matrix4x4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

  static Matrix4x4 Identity() { return {}; }
  // Translation × rotation × scale.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // The view of a camera at `position` turned by `rotation`: the inverse of its placement.
  static Matrix4x4 View(Vector3 position, Quaternion rotation);
  // A perspective for a left-handed view space looking along +Z, into OpenGL's clip space.
  static Matrix4x4 Perspective(float fov_degrees, float aspect, float near, float far);

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
};

}  // namespace hv
