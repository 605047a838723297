#pragma once

#include <iosfwd>

#include "platform/math/Vector3.h"

namespace fw {

/// A rotation as a quaternion (x, y, z, w), w last; the default is the identity.
///
/// Rotations follow the left-handed frame (+X right, +Y up, +Z forward) with the usual formula
/// q = (axis * sin(a/2), cos(a/2)) and v' = q v q*: a positive angle about +Y turns +Z toward
/// +X, about +X turns +Z toward -Y (nose down), about +Z turns +X toward +Y. Euler angles (x, y, z)
/// mean roll z about Z, then pitch x about X, then yaw y about Y, all about the fixed axes.
///
/// Functions that build rotations return unit quaternions. Multiplication is the plain Hamilton
/// product with no normalisation, because some callers build non-unit quaternions on purpose.
/// Equality means "nearly the same rotation": |Dot(a, b)| > 1 - 1e-6, so q and -q are equal.
struct Quaternion {
  float x = 0.0f;  ///< Vector part, x.
  float y = 0.0f;  ///< Vector part, y.
  float z = 0.0f;  ///< Vector part, z.
  float w = 1.0f;  ///< Scalar part.

  /// The identity.
  constexpr Quaternion() = default;
  /// A quaternion from its components, taken as they are (not normalised).
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  /// The rotation that changes nothing.
  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  /// Roll `degrees.z` about Z, then pitch `degrees.x` about X, then yaw `degrees.y` about Y,
  /// all about the fixed axes: yaw * pitch * roll.
  static Quaternion Euler(const Vector3& degrees);
  /// Euler(Vector3(x, y, z)).
  static Quaternion Euler(float x, float y, float z);
  /// A rotation of `degrees` about `axis` (any length); the identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  /// Turns +Z onto `forward` and keeps +Y as close to `up` as possible. A zero `forward` gives
  /// the identity; a `forward` parallel to `up` gives the shortest arc from +Z to `forward`.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  /// The shortest-arc rotation that turns direction `from` onto direction `to` (lengths do not
  /// matter). Opposite directions turn half a circle about the axis across `from` nearest to
  /// +Y (or +X when `from` is vertical); a zero vector gives the identity.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  /// Normalised linear interpolation along the shorter way, `t` clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  /// Lerp with `t` extended beyond 0..1.
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Spherical interpolation (constant angular speed) along the shorter way, `t` clamped.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  /// Slerp with `t` extended beyond 0..1.
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  /// Turns `from` toward `to` by at most `maxDegrees` without passing it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

  /// Four-component dot product.
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// The angle in degrees (0..180) of the rotation that takes `a` to `b`.
  static float Angle(const Quaternion& a, const Quaternion& b);

  /// The inverse (conjugate over squared length); the identity for a zero quaternion.
  Quaternion Inverse() const;
  /// This quaternion scaled to length 1; a zero quaternion gives the identity.
  Quaternion Normalized() const;
  /// Normalises in place.
  void Normalize() { *this = Normalized(); }
  /// Euler angles in degrees, each in 0..360, such that Euler(EulerAngles()) is this rotation.
  /// At pitch +-90 (gimbal lock) roll reads as 0 and the yaw carries the whole turn. Works on the
  /// normalised quaternion.
  Vector3 EulerAngles() const;
  /// The angle in degrees (0..360) and unit axis of this rotation; the identity reads as angle
  /// 0 about +X.
  void ToAngleAxis(float& degrees, Vector3& axis) const;
};

/// Hamilton product: a * b applies b first, then a. Not normalised.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// Rotates `v` by the unit quaternion `q`.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v + w t + u x t with t = 2 (u x v): the expansion of q v q* for a unit q.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}
/// Nearly the same rotation: |Dot(a, b)| > 1 - 1e-6 (within about 0.16 degrees).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  const float dot = Quaternion::Dot(a, b);
  return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
}
/// Not nearly the same rotation.
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
  return !(a == b);
}

/// Prints as "(x, y, z, w)".
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace fw
