#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/core/Assert.h"
#include "platform/math/Vector2.h"

namespace fw {

/// A 3D vector of floats in the world's left-handed frame: +X right, +Y up, +Z forward. Equality
/// is approximate: two vectors are equal when the square of their distance is below 1e-10.
struct Vector3 {
  /// A vector shorter than this has no direction: normalising it gives the zero vector.
  static constexpr float kNormalizeEpsilon = 1e-5f;

  float x = 0.0f;  ///< Right.
  float y = 0.0f;  ///< Up.
  float z = 0.0f;  ///< Forward.

  /// The zero vector.
  constexpr Vector3() = default;
  /// A vector from its components.
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  /// A 2D vector lifted into 3D with the given z (0 unless told).
  constexpr explicit Vector3(const Vector2& v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
  /// Drops z.
  constexpr explicit operator Vector2() const { return {x, y}; }

  /// (0, 0, 0).
  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  /// (1, 1, 1).
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  /// (0, 1, 0).
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  /// (0, -1, 0).
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  /// (0, 0, 1).
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  /// (0, 0, -1).
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  /// (1, 0, 0).
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  /// (-1, 0, 0).
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

  /// Component by index: 0 is x, 1 is y, 2 is z.
  constexpr float& operator[](int i) {
    FW_ASSERT(i >= 0 && i < 3, "Vector3 index must be 0, 1 or 2");
    return i == 0 ? x : (i == 1 ? y : z);
  }
  /// Component by index: 0 is x, 1 is y, 2 is z.
  constexpr float operator[](int i) const {
    FW_ASSERT(i >= 0 && i < 3, "Vector3 index must be 0, 1 or 2");
    return i == 0 ? x : (i == 1 ? y : z);
  }

  /// Squared length; cheaper than Magnitude() for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  /// Length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// This vector scaled to length 1; the zero vector when its length is at most 1e-5.
  Vector3 Normalized() const;
  /// Scales this vector to length 1 in place (to zero when its length is at most 1e-5).
  void Normalize() { *this = Normalized(); }
  /// True when no component is infinite or NaN.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  /// Dot product.
  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  /// Cross product by the usual formula; in this left-handed frame Cross(Right, Up) is Forward.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Component-wise product.
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  /// Component-wise minimum.
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  /// Component-wise maximum.
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  /// Distance between two points.
  static float Distance(const Vector3& a, const Vector3& b);
  /// Linear interpolation with `t` clamped to 0..1.
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  /// Linear interpolation extended beyond 0..1.
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta` without passing it.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  /// `v` shortened to at most `maxLength`.
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  /// Unsigned angle in degrees (0..180); 0 when either vector is too short to have a direction.
  static float Angle(const Vector3& from, const Vector3& to);
  /// Angle(from, to), negative when `axis · (from × to)` is negative.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  /// The part of `v` along `onNormal`; zero when `onNormal` is too short to have a direction.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  /// The part of `v` across `planeNormal` (what is left after removing Project(v, planeNormal)).
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  /// Mirror image of `direction` off a surface with unit normal `normal`.
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    const float twiceDot = 2.0f * Dot(normal, direction);
    return {direction.x - twiceDot * normal.x, direction.y - twiceDot * normal.y,
            direction.z - twiceDot * normal.z};
  }
  /// Critically damped approach toward `target`, as mathf::SmoothDamp but for the vector as one
  /// system: the speed limit applies to the length of the change, and the result never passes
  /// the target.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

/// Sum.
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Difference.
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negation.
constexpr Vector3 operator-(const Vector3& v) {
  return {-v.x, -v.y, -v.z};
}
/// Scaling by a number.
constexpr Vector3 operator*(const Vector3& v, float s) {
  return {v.x * s, v.y * s, v.z * s};
}
/// Scaling by a number.
constexpr Vector3 operator*(float s, const Vector3& v) {
  return {v.x * s, v.y * s, v.z * s};
}
/// Division by a number.
constexpr Vector3 operator/(const Vector3& v, float s) {
  return {v.x / s, v.y / s, v.z / s};
}
/// In-place sum.
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
  return a = a + b;
}
/// In-place difference.
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
  return a = a - b;
}
/// In-place scaling.
constexpr Vector3& operator*=(Vector3& v, float s) {
  return v = v * s;
}
/// In-place division.
constexpr Vector3& operator/=(Vector3& v, float s) {
  return v = v / s;
}
/// Approximately equal: the squared distance is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}
/// Not approximately equal.
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
  return !(a == b);
}

/// Prints as "(x, y, z)".
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace fw
