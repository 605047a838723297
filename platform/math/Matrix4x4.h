#pragma once

#include <iosfwd>

#include "platform/core/Assert.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {

/// A 4x4 float matrix stored column-major (`m[col * 4 + row]`), the layout OpenGL takes as is.
/// Matrices act on column vectors, so A * B applies B first. The default is the identity.
///
/// Projections are for the left-handed view space in which the camera looks down +Z, and map
/// depth to OpenGL clip space -1 (near) .. +1 (far).
struct Matrix4x4 {
  /// Elements, column after column.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// The identity.
  static constexpr Matrix4x4 Identity() { return {}; }
  /// All zeros.
  static constexpr Matrix4x4 Zero() {
    Matrix4x4 z;
    for (float& e : z.m) e = 0.0f;
    return z;
  }

  /// Element at `row`, `col` (both 0..3).
  constexpr float& operator()(int row, int col) {
    FW_ASSERT(row >= 0 && row < 4 && col >= 0 && col < 4, "Matrix4x4 index must be 0..3");
    return m[col * 4 + row];
  }
  /// Element at `row`, `col` (both 0..3).
  constexpr float operator()(int row, int col) const {
    FW_ASSERT(row >= 0 && row < 4 && col >= 0 && col < 4, "Matrix4x4 index must be 0..3");
    return m[col * 4 + row];
  }
  /// The elements as OpenGL takes them (16 floats, column-major).
  const float* Data() const { return m; }

  /// Column `col` (0..3); column 3 of an affine transform is its translation.
  Vector4 GetColumn(int col) const;
  /// Row `row` (0..3).
  Vector4 GetRow(int row) const;
  /// Replaces column `col` (0..3).
  void SetColumn(int col, const Vector4& v);
  /// Replaces row `row` (0..3).
  void SetRow(int row, const Vector4& v);

  /// Scales by `s`, then rotates by `r`, then translates by `t`.
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  /// A translation.
  static Matrix4x4 Translate(const Vector3& t);
  /// The rotation of the unit quaternion `r`.
  static Matrix4x4 Rotate(const Quaternion& r);
  /// A scale along the axes.
  static Matrix4x4 Scale(const Vector3& s);
  /// Perspective projection with a vertical field of view in degrees and width / height
  /// `aspect`; view-space z = nearZ maps to clip depth -1, z = farZ to +1, and clip w is the
  /// view-space z.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  /// Orthographic projection of the view-space box onto clip space -1..1 on every axis, with
  /// z = nearZ at depth -1 and z = farZ at +1.
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearZ,
                                float farZ);

  /// Transforms a point, dividing by the resulting w (for projections).
  Vector3 MultiplyPoint(const Vector3& p) const;
  /// Transforms a point by the upper three rows only (affine transforms; faster).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  /// Transforms a direction: the upper-left 3x3 only, no translation.
  Vector3 MultiplyVector(const Vector3& v) const;

  /// Determinant.
  float Determinant() const;
  /// The general inverse; a singular matrix (determinant 0) gives all zeros.
  Matrix4x4 Inverse() const;
  /// Rows and columns swapped.
  Matrix4x4 Transpose() const;
};

/// Matrix product: (a * b) applied to v is a applied to (b applied to v).
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
/// Matrix times a column vector.
Vector4 operator*(const Matrix4x4& a, const Vector4& v);

/// Prints the four rows as "[(..), (..), (..), (..)]".
std::ostream& operator<<(std::ostream& out, const Matrix4x4& a);

}  // namespace fw
