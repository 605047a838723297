/*
 * Builds, combines, applies and inverts 4x4 transforms. The builders start from the identity
 * default and overwrite only what differs, except Perspective, which starts from zeros.
 * Determinant and Inverse share one set of 2x2 minors. Hot paths index the column-major array
 * directly, so their offsets must agree with operator(), which maps (row, col) to col * 4 + row.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

// The 2x2 minors of rows 0-1 (s) and rows 2-3 (c) shared by the determinant and the inverse.
// Computed in double so that projection matrices with far-apart planes invert cleanly.
struct Minors {
  // Indices 0 to 5 stand for the column pairs 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3, here and in c.
  double s[6];
  double c[6];
  double det;
};

Minors ComputeMinors(const Matrix4x4& a) {
  auto e = [&a](int row, int col) { return double{a(row, col)}; };
  Minors n{};
  n.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  n.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  n.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  n.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  n.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  n.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  n.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  n.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  n.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  n.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  n.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  n.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  // Expands along the top two rows: each s minor multiplies the c minor of the two remaining
  // columns, so the indices add up to 5. The signs follow from the column order.
  n.det = n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
          n.s[5] * n.c[0];
  return n;
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int col) const {
  const Matrix4x4& a = *this;
  return {a(0, col), a(1, col), a(2, col), a(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  const Matrix4x4& a = *this;
  return {a(row, 0), a(row, 1), a(row, 2), a(row, 3)};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
  for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
  for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  // Every node's world placement is built here: Rotate's entries times their column's scale,
  // written straight into the column-major storage (the same arithmetic, without the checked
  // element access).
  const float x = r.x, y = r.y, z = r.z, w = r.w;
  // Entries 3, 7, 11 and 15 are not written below; the identity default supplies the bottom row
  // (0, 0, 0, 1).
  Matrix4x4 a;
  // Each column of the rotation takes one scale factor, which equals Translate * Rotate * Scale
  // without two matrix products. The quaternion is not normalised here, so a non-unit one would
  // distort the result.
  a.m[0] = (1.0f - 2.0f * (y * y + z * z)) * s.x;
  a.m[1] = (2.0f * (x * y + w * z)) * s.x;
  a.m[2] = (2.0f * (x * z - w * y)) * s.x;
  a.m[4] = (2.0f * (x * y - w * z)) * s.y;
  a.m[5] = (1.0f - 2.0f * (x * x + z * z)) * s.y;
  a.m[6] = (2.0f * (y * z + w * x)) * s.y;
  a.m[8] = (2.0f * (x * z + w * y)) * s.z;
  a.m[9] = (2.0f * (y * z - w * x)) * s.z;
  a.m[10] = (1.0f - 2.0f * (x * x + y * y)) * s.z;
  a.m[12] = t.x;
  a.m[13] = t.y;
  a.m[14] = t.z;
  return a;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
  Matrix4x4 a;
  // The whole column is replaced, so the 1 has to be passed to keep the bottom-right corner.
  a.SetColumn(3, Vector4(t, 1.0f));
  return a;
}

// A quarter turn about Y has y = w = 0.7071, giving a(0, 2) = 1, a(2, 0) = -1 and a(0, 0) = 0, so
// +Z turns to +X. TRS repeats these formulas; change both together.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& r) {
  const float x = r.x, y = r.y, z = r.z, w = r.w;
  Matrix4x4 a;
  a(0, 0) = 1.0f - 2.0f * (y * y + z * z);
  a(0, 1) = 2.0f * (x * y - w * z);
  a(0, 2) = 2.0f * (x * z + w * y);
  a(1, 0) = 2.0f * (x * y + w * z);
  a(1, 1) = 1.0f - 2.0f * (x * x + z * z);
  a(1, 2) = 2.0f * (y * z - w * x);
  a(2, 0) = 2.0f * (x * z - w * y);
  a(2, 1) = 2.0f * (y * z + w * x);
  a(2, 2) = 1.0f - 2.0f * (x * x + y * y);
  return a;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 a;
  a(0, 0) = s.x;
  a(1, 1) = s.y;
  a(2, 2) = s.z;
  return a;
}

// Needs a nonzero aspect and distinct near and far planes, as both are divided by.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  // A 90 degree field of view gives 1 / tan(45) = 1: a point as high as it is deep lands on the
  // top edge.
  const float focal = 1.0f / std::tan(0.5f * fovYDegrees * mathf::kDeg2Rad);
  const float depth = farZ - nearZ;
  // Zeros rather than the identity, because the bottom-right entry must be 0 for w to be z alone.
  Matrix4x4 a = Zero();
  a(0, 0) = focal / aspect;
  a(1, 1) = focal;
  // With near 1 and far 3 these two entries are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
  // 3 / 3 = 1 after the divide by w.
  a(2, 2) = (farZ + nearZ) / depth;
  a(2, 3) = -2.0f * farZ * nearZ / depth;
  // The camera looks down +Z, so w takes +z (not -z as in a right-handed view space).
  a(3, 2) = 1.0f;
  return a;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearZ,
                                  float farZ) {
  // The identity's bottom row keeps w at 1, so depth stays linear. Each pair of opposite planes
  // must differ.
  Matrix4x4 a;
  // Each axis is a scale and an offset: left 0 and right 10 give 0.2 and -1, taking 0 to -1 and 10
  // to 1.
  a(0, 0) = 2.0f / (right - left);
  a(0, 3) = -(right + left) / (right - left);
  a(1, 1) = 2.0f / (top - bottom);
  a(1, 3) = -(top + bottom) / (top - bottom);
  a(2, 2) = 2.0f / (farZ - nearZ);
  a(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return a;
}

// Needs a nonzero w. Under Perspective w is the view-space z, so a point level with the camera has
// no finite image.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  return Vector3(r.x, r.y, r.z) / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  // Every node's world position is read through here: on the storage directly.
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

float Matrix4x4::Determinant() const {
  return static_cast<float>(ComputeMinors(*this).det);
}

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors n = ComputeMinors(*this);
  // Only an exact zero counts as singular; a nearly singular matrix is still divided and can give
  // very large entries.
  if (n.det == 0.0) return Zero();
  const double* s = n.s;
  const double* c = n.c;
  auto e = [this](int row, int col) { return double{(*this)(row, col)}; };
  // Already transposed: the entry at (row, col) is the signed 3x3 minor of element (col, row), so
  // no Transpose follows. The first two columns draw on the lower-row minors c, the last two on
  // the upper-row minors s.
  const double cofactors[4][4] = {
      {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3],
       -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
       e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3],
       -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
      {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1],
       e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
       -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1],
       e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
      {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0],
       -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
       e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0],
       -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
      {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0],
       e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
       -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0],
       e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
  };
  Matrix4x4 inverse;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Narrowed to float only after the division, to keep the double precision of the minors. For
      // a diagonal of 2, 1, 1, 1 the determinant is 2 and the first entry is 1 / 2 = 0.5.
      inverse(row, col) = static_cast<float>(cofactors[row][col] / n.det);
    }
  }
  return inverse;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) t(row, col) = (*this)(col, row);
  }
  return t;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // On the column-major storage directly; each entry sums its four terms in order from 0.
  Matrix4x4 product;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // Walks along a row of a, four floats apart, and down a column of b, which is contiguous.
      // Writing to a separate product keeps both operands intact throughout.
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      product.m[col * 4 + row] = sum;
    }
  }
  return product;
}

// Keeps the resulting w undivided; MultiplyPoint builds on this and divides.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& a) {
  // Goes through GetRow because the raw storage order would print the transpose.
  return out << '[' << a.GetRow(0) << ", " << a.GetRow(1) << ", " << a.GetRow(2) << ", "
             << a.GetRow(3) << ']';
}

}  // namespace fw
