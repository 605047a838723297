#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/core/Assert.h"

namespace fw {

/// A 2D vector of floats: screen points, UI sizes, planar directions (+X right, +Y up). Equality
/// is approximate: two vectors are equal when the square of their distance is below 1e-10.
struct Vector2 {
  /// A vector shorter than this has no direction: normalising it gives the zero vector.
  static constexpr float kNormalizeEpsilon = 1e-5f;

  float x = 0.0f;  ///< Horizontal component.
  float y = 0.0f;  ///< Vertical component.

  /// The zero vector.
  constexpr Vector2() = default;
  /// A vector from its components.
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  /// (0, 0).
  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  /// (1, 1).
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  /// (0, 1).
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  /// (0, -1).
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  /// (1, 0).
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  /// (-1, 0).
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

  /// Component by index: 0 is x, 1 is y.
  constexpr float& operator[](int i) {
    FW_ASSERT(i >= 0 && i < 2, "Vector2 index must be 0 or 1");
    return i == 0 ? x : y;
  }
  /// Component by index: 0 is x, 1 is y.
  constexpr float operator[](int i) const {
    FW_ASSERT(i >= 0 && i < 2, "Vector2 index must be 0 or 1");
    return i == 0 ? x : y;
  }

  /// Squared length; cheaper than Magnitude() for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  /// Length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// This vector scaled to length 1; the zero vector when its length is at most 1e-5.
  Vector2 Normalized() const;
  /// Scales this vector to length 1 in place (to zero when its length is at most 1e-5).
  void Normalize() { *this = Normalized(); }
  /// True when neither component is infinite or NaN.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

  /// Dot product.
  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  /// Component-wise product.
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  /// Component-wise minimum.
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  /// Component-wise maximum.
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  /// Distance between two points.
  static float Distance(const Vector2& a, const Vector2& b);
  /// Linear interpolation with `t` clamped to 0..1.
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  /// Linear interpolation extended beyond 0..1.
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta` without passing it.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  /// `v` shortened to at most `maxLength`.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  /// Unsigned angle in degrees (0..180); 0 when either vector is too short to have a direction.
  static float Angle(const Vector2& from, const Vector2& to);
  /// Angle(from, to), negative when `to` lies clockwise of `from`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  /// Mirror image of `direction` off a surface with unit normal `normal`.
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    const float twiceDot = 2.0f * Dot(normal, direction);
    return {direction.x - twiceDot * normal.x, direction.y - twiceDot * normal.y};
  }
  /// Critically damped approach toward `target`, as mathf::SmoothDamp but for the vector as one
  /// system: the speed limit applies to the length of the change, and the result never passes
  /// the target.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

/// Sum.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
  return {a.x + b.x, a.y + b.y};
}
/// Difference.
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
  return {a.x - b.x, a.y - b.y};
}
/// Negation.
constexpr Vector2 operator-(const Vector2& v) {
  return {-v.x, -v.y};
}
/// Scaling by a number.
constexpr Vector2 operator*(const Vector2& v, float s) {
  return {v.x * s, v.y * s};
}
/// Scaling by a number.
constexpr Vector2 operator*(float s, const Vector2& v) {
  return {v.x * s, v.y * s};
}
/// Division by a number.
constexpr Vector2 operator/(const Vector2& v, float s) {
  return {v.x / s, v.y / s};
}
/// In-place sum.
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) {
  return a = a + b;
}
/// In-place difference.
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) {
  return a = a - b;
}
/// In-place scaling.
constexpr Vector2& operator*=(Vector2& v, float s) {
  return v = v * s;
}
/// In-place division.
constexpr Vector2& operator/=(Vector2& v, float s) {
  return v = v / s;
}
/// Approximately equal: the squared distance is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}
/// Not approximately equal.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
  return !(a == b);
}

/// Prints as "(x, y)".
std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace fw
