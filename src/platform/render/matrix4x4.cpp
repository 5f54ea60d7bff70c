/*
 * Builds placement, view and projection matrices, multiplies them and applies them to points. In a
 * product the right-hand factor acts first, so a point goes from object to clip space through
 * projection * view * placement.
 */
#include "platform/render/matrix4x4.h"

#include <cmath>

#include "platform/core/mathf.h"

namespace hv {
namespace {

// Each column is where the rotation takes one axis, stretched by that axis's scale. Only the upper
// left 3 × 3 is written; the callers' fresh identity matrix supplies the rest.
void WriteRotation(Matrix4x4& out, Quaternion q, Vector3 scale) {
  const Vector3 x = q * Vector3{1, 0, 0};
  const Vector3 y = q * Vector3{0, 1, 0};
  const Vector3 z = q * Vector3{0, 0, 1};
  const Vector3 axes[3] = {x * scale.x, y * scale.y, z * scale.z};
  for (int c = 0; c < 3; ++c) {
    out.at(0, c) = axes[c].x;
    out.at(1, c) = axes[c].y;
    out.at(2, c) = axes[c].z;
  }
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 out;
  WriteRotation(out, rotation, scale);
  out.at(0, 3) = position.x;
  out.at(1, 3) = position.y;
  out.at(2, 3) = position.z;
  return out;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
  const Quaternion inverse = Quaternion::Inverse(rotation);
  Matrix4x4 out;
  WriteRotation(out, inverse, Vector3::One());
  // Undoing a placement means moving back first and turning back second, so the offset has to be
  // turned as well. The camera's own position then lands on the origin.
  const Vector3 t = inverse * (-position);
  out.at(0, 3) = t.x;
  out.at(1, 3) = t.y;
  out.at(2, 3) = t.z;
  return out;
}

// The last row copies the view depth into w, and the divide by it takes near to -1 and far to 1.
// With near 1 and far 3, the depth entries are 2 and -3: depth 1 gives -1 / 1, depth 3 gives 3 /
// 3.
Matrix4x4 Matrix4x4::Perspective(float fov_degrees, float aspect, float near, float far) {
  Matrix4x4 out;
  out.m.fill(0);
  const float f = 1.0f / std::tan(Mathf::Radians(fov_degrees) * 0.5f);
  out.at(0, 0) = f / aspect;
  out.at(1, 1) = f;
  out.at(2, 2) = (far + near) / (far - near);
  out.at(2, 3) = -2.0f * far * near / (far - near);
  out.at(3, 2) = 1.0f;
  return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
      out.at(r, c) = sum;
    }
  }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // Under a perspective, w is zero in the camera's own plane; such a point is returned undivided.
  return w != 0 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

}  // namespace hv
