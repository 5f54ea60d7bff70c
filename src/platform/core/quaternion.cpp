#include "platform/core/quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/float_text.h"

namespace hv {
namespace {

// The work is done in double so that chains of rotations (the camera filter runs every frame)
// do not drift, and the result is rounded to float once.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

struct D3 {
  double x, y, z;
};

D3 ToD(Vector3 v) { return {v.x, v.y, v.z}; }
double Dot3(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 Cross(D3 a, D3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(D3 a) { return std::sqrt(Dot3(a, a)); }
D3 Div(D3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }

struct D4 {
  double x, y, z, w;
};

D4 ToD(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToF(D4 q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

// Unit length, or identity for a quaternion with no direction.
D4 Normal(D4 q) {
  double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!(len > 1e-12)) return {0, 0, 0, 1};
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Rotation matrix (columns are the images of +X, +Y, +Z) to quaternion, choosing the largest
// component as pivot so the square root never sees a value near zero.
D4 FromBasis(D3 right, D3 up, D3 fwd) {
  double m00 = right.x, m10 = right.y, m20 = right.z;
  double m01 = up.x, m11 = up.y, m21 = up.z;
  double m02 = fwd.x, m12 = fwd.y, m22 = fwd.z;
  double trace = m00 + m11 + m22;
  D4 q;
  if (trace > 0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return Normal(q);
}

// Angle in [0, 360); rounding of a tiny negative angle must not give 360.
float WrapDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  float f = static_cast<float>(r);
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + 2w (u x v) + 2 u x (u x v): the sandwich product q v q* for a unit q.
  D3 u{q.x, q.y, q.z};
  D3 p = ToD(v);
  D3 t = Cross(u, p);
  t = {2 * t.x, 2 * t.y, 2 * t.z};
  D3 ut = Cross(u, t);
  double w = q.w;
  return {static_cast<float>(p.x + w * t.x + ut.x), static_cast<float>(p.y + w * t.y + ut.y),
          static_cast<float>(p.z + w * t.z + ut.z)};
}

Quaternion Quaternion::Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

Quaternion Quaternion::Normalize(Quaternion q) { return ToF(Normal(ToD(q))); }

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  D3 a = ToD(axis);
  double len = Length(a);
  if (!(len > 1e-12)) return Identity();
  a = Div(a, len);
  double half = degrees * kDegToRad * 0.5;
  double s = std::sin(half);
  return ToF({a.x * s, a.y * s, a.z * s, std::cos(half)});
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Closed form of AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
  double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  return ToF({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
              cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::EulerAngles() const {
  D4 q = Normal(ToD(*this));
  // Entries of the matrix Ry * Rx * Rz that isolate each angle.
  double m02 = 2 * (q.x * q.z + q.w * q.y);
  double m10 = 2 * (q.x * q.y + q.w * q.z);
  double m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  double m12 = 2 * (q.y * q.z - q.w * q.x);  // -sin(x)
  double m20 = 2 * (q.x * q.z - q.w * q.y);
  double m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  double m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  double cos_x = std::hypot(m10, m11);  // |cos(x)|, exact also near +-90 degrees
  double ax = std::atan2(-m12, cos_x);
  double ay, az;
  if (cos_x > 1e-6) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis; put all of it in y.
    ay = std::atan2(-m20, m00);
    az = 0;
  }
  return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  D3 f = ToD(from), t = ToD(to);
  double lf = Length(f), lt = Length(t);
  if (!(lf > 1e-12) || !(lt > 1e-12)) return Identity();
  f = Div(f, lf);
  t = Div(t, lt);
  double d = Dot3(f, t);
  if (1.0 + d < 1e-10) {
    // Opposite: any perpendicular axis will do. Crossing with +X first keeps the turn of an
    // up or forward direction about the other one of those two axes (a pure change of heading).
    D3 axis = Cross(f, {1, 0, 0});
    if (Length(axis) < 1e-6) axis = Cross(f, {0, 1, 0});
    axis = Div(axis, Length(axis));
    return ToF({axis.x, axis.y, axis.z, 0});
  }
  // Half-way form: (f x t, 1 + f.t) normalised is the rotation by the angle between them.
  D3 c = Cross(f, t);
  return ToF(Normal({c.x, c.y, c.z, 1.0 + d}));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  D3 f = ToD(forward);
  double lf = Length(f);
  if (!(lf > 1e-12)) return Identity();
  f = Div(f, lf);
  D3 u = ToD(up);
  double lu = Length(u);
  D3 r = lu > 1e-12 ? Cross(Div(u, lu), f) : D3{0, 0, 0};
  double lr = Length(r);
  if (lr < 1e-6) {
    // No roll is better than another when up is parallel to forward (or absent).
    return FromToRotation(Vector3::Forward(), forward);
  }
  r = Div(r, lr);
  return ToF(FromBasis(r, Cross(f, r), f));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  double s = std::clamp(static_cast<double>(t), 0.0, 1.0);
  D4 p = ToD(a), q = ToD(b);
  double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
  if (d < 0) {
    // q and -q are the same rotation; the negated one lies on the shorter arc.
    q = {-q.x, -q.y, -q.z, -q.w};
    d = -d;
  }
  double ka, kb;
  if (d > 0.9995) {
    ka = 1 - s;
    kb = s;
  } else {
    double theta = std::acos(std::min(d, 1.0));
    double sin_theta = std::sin(theta);
    ka = std::sin((1 - s) * theta) / sin_theta;
    kb = std::sin(s * theta) / sin_theta;
  }
  return ToF(
      Normal({ka * p.x + kb * q.x, ka * p.y + kb * q.y, ka * p.z + kb * q.z, ka * p.w + kb * q.w}));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Angle of the relative rotation a^-1 * b; atan2 stays precise near 0, where acos does not.
  D4 p = Normal(ToD(a)), q = Normal(ToD(b));
  double rx = p.w * q.x - p.x * q.w - p.y * q.z + p.z * q.y;
  double ry = p.w * q.y + p.x * q.z - p.y * q.w - p.z * q.x;
  double rz = p.w * q.z - p.x * q.y + p.y * q.x - p.z * q.w;
  double rw = p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z;
  double v = std::sqrt(rx * rx + ry * ry + rz * rz);
  return static_cast<float>(2.0 * std::atan2(v, std::fabs(rw)) * kRadToDeg);
}

std::string Quaternion::ToString() const { return FloatTuple({x, y, z, w}); }

}  // namespace hv
