#pragma once

#include <iosfwd>

#include "platform/core/Assert.h"
#include "platform/math/Vector3.h"

namespace fw {

/// Four floats: homogeneous points (w = 1) and directions (w = 0), matrix rows and columns.
/// Equality is approximate: the squared distance is below 1e-10, as for the other vectors.
struct Vector4 {
  float x = 0.0f;  ///< First component.
  float y = 0.0f;  ///< Second component.
  float z = 0.0f;  ///< Third component.
  float w = 0.0f;  ///< Fourth component.

  /// The zero vector.
  constexpr Vector4() = default;
  /// A vector from its components.
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  /// A 3D vector extended with the given w.
  constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
  /// Drops w.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  /// Component by index: 0 is x .. 3 is w.
  constexpr float& operator[](int i) {
    FW_ASSERT(i >= 0 && i < 4, "Vector4 index must be 0..3");
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  /// Component by index: 0 is x .. 3 is w.
  constexpr float operator[](int i) const {
    FW_ASSERT(i >= 0 && i < 4, "Vector4 index must be 0..3");
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  /// Squared length.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  /// Dot product.
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
};

/// Sum.
constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Difference.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Negation.
constexpr Vector4 operator-(const Vector4& v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
/// Scaling by a number.
constexpr Vector4 operator*(const Vector4& v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Scaling by a number.
constexpr Vector4 operator*(float s, const Vector4& v) {
  return v * s;
}
/// Division by a number.
constexpr Vector4 operator/(const Vector4& v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}
/// Approximately equal: the squared distance is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  return (a - b).SqrMagnitude() < 1e-10f;
}
/// Not approximately equal.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
  return !(a == b);
}

/// Prints as "(x, y, z, w)".
std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace fw
