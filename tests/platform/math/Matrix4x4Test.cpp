/*
 * Checks matrix storage, composition, inversion and the projection matrices. Points are columns
 * multiplied from the right, so in a product the rightmost matrix acts first. MultiplyPoint
 * applies the whole matrix and divides by w, MultiplyPoint3x4 leaves the bottom row out, and
 * MultiplyVector also ignores translation. Results are compared with hand-worked points, with
 * Quaternion, or with one another within a tolerance.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int i = 0; i < 16; ++i) {
    // The negated <= makes a NaN element fail, because a comparison with NaN is false.
    if (!(std::fabs(a.m[i] - b.m[i]) <= tolerance)) {
      return ::testing::AssertionFailure() << a << "\n is not \n" << b << " at element " << i;
    }
  }
  return ::testing::AssertionSuccess();
}

// A matrix with nothing special about it: shear, non-uniform scale, translation and a w row.
Matrix4x4 Awkward() {
  Matrix4x4 a;
  const float rows[4][4] = {
      {2.0f, 0.5f, -1.0f, 3.0f},
      {0.0f, 1.5f, 0.25f, -2.0f},
      {1.0f, -0.3f, 4.0f, 0.5f},
      {0.1f, 0.0f, 0.2f, 1.0f},
  };
  for (int r = 0; r < 4; ++r) {
    // Filling through (row, column) lets the table above read as written on paper, whatever the
    // storage order.
    for (int c = 0; c < 4; ++c) a(r, c) = rows[r][c];
  }
  return a;
}

TEST(Matrix4x4, StoresColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
  // Element (row, column) lives at column * 4 + row, so the translation in column 3 takes indices
  // 12 to 14.
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t.m[13], 2.0f);
  EXPECT_EQ(t.m[14], 3.0f);
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_EQ(t.Data(), t.m);
  EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
  EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(NearMatrix(Matrix4x4(), Matrix4x4::Identity(), 0.0f));

  Matrix4x4 a;
  a.SetRow(2, {5.0f, 6.0f, 7.0f, 8.0f});
  EXPECT_EQ(a.m[1 * 4 + 2], 6.0f);
  // Row 2 and column 1 share element (2, 1), so this overwrites the 6 set above.
  a.SetColumn(1, {9.0f, 9.0f, 9.0f, 9.0f});
  EXPECT_EQ(a(2, 1), 9.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  const Vector3 t{10.0f, 20.0f, 30.0f}, s{2.0f, 3.0f, 4.0f};
  const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
  const Matrix4x4 trs = Matrix4x4::TRS(t, yaw, s);
  // Right scaled to (2, 0, 0), turned by the yaw to (0, 0, -2), then moved.
  EXPECT_EQ(trs.MultiplyPoint3x4(Vector3::Right()), Vector3(10.0f, 20.0f, 28.0f));
  // Forward is scaled to (0, 0, 4), turned by the yaw to (4, 0, 0) and then moved by (10, 20, 30).
  EXPECT_EQ(trs.MultiplyPoint3x4(Vector3::Forward()), Vector3(14.0f, 20.0f, 30.0f));
  EXPECT_EQ(trs.MultiplyVector(Vector3::Forward()), Vector3(4.0f, 0.0f, 0.0f));
  EXPECT_TRUE(NearMatrix(
      trs, Matrix4x4::Translate(t) * Matrix4x4::Rotate(yaw) * Matrix4x4::Scale(s), 1e-5f));
}

TEST(Matrix4x4, RotateMatchesTheQuaternion) {
  const Quaternion rotations[] = {
      Quaternion::Identity(),
      Quaternion::AngleAxis(90.0f, Vector3::Right()),
      Quaternion::Euler(30.0f, -120.0f, 75.0f),
      Quaternion::AngleAxis(200.0f, {1.0f, -2.0f, 0.5f}),
  };
  const Vector3 v{0.7f, -1.3f, 2.1f};
  for (const Quaternion& q : rotations) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Matrix4x4::Rotate(q).MultiplyVector(v), q * v);
    // A pure rotation has no translation and keeps w at 1, so points and directions come out
    // alike.
    EXPECT_EQ(Matrix4x4::Rotate(q).MultiplyPoint(v), q * v);
  }
}

TEST(Matrix4x4, ProductAppliesTheRightFactorFirst) {
  const Matrix4x4 a = Awkward();
  const Matrix4x4 b =
      Matrix4x4::TRS({1.0f, -1.0f, 2.0f}, Quaternion::Euler(10, 20, 30), {1.0f, 2.0f, 0.5f});
  const Vector3 p{0.5f, 1.0f, -2.0f};
  // The w row of Awkward makes the outer step divide by a w other than 1, so the product has to
  // carry the bottom row correctly too.
  const Vector3 expected = a.MultiplyPoint(b.MultiplyPoint(p));
  EXPECT_LT(Vector3::Distance((a * b).MultiplyPoint(p), expected), 1e-4f);
}

TEST(Matrix4x4, InverseRoundTrips) {
  // The projection and Awkward have bottom rows other than (0, 0, 0, 1), so a shortcut that holds
  // only for affine matrices would fail here.
  const Matrix4x4 cases[] = {
      Matrix4x4::Identity(),
      Matrix4x4::TRS({5.0f, -3.0f, 12.0f}, Quaternion::Euler(33.0f, 210.0f, -70.0f),
                     {0.5f, 3.0f, 1.5f}),
      Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
      Matrix4x4::Orthographic(-8.0f, 8.0f, -4.5f, 4.5f, 0.1f, 50.0f),
      Awkward(),
  };
  for (const Matrix4x4& a : cases) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(NearMatrix(a * a.Inverse(), Matrix4x4::Identity(), 1e-4f));
    EXPECT_TRUE(NearMatrix(a.Inverse() * a, Matrix4x4::Identity(), 1e-4f));
    // Rounding errors of two inversions add up, hence the wider tolerance.
    EXPECT_TRUE(NearMatrix(a.Inverse().Inverse(), a, 1e-3f));
  }
}

TEST(Matrix4x4, InverseOfASingularMatrixIsZero) {
  // Scaling y by 0 flattens space, which cannot be undone: the determinant is 1 * 0 * 1 = 0, and
  // the inverse is the zero matrix instead of a division by zero.
  const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(flat.Determinant(), 0.0f);
  EXPECT_TRUE(NearMatrix(flat.Inverse(), Matrix4x4::Zero(), 0.0f));
}

TEST(Matrix4x4, DeterminantAndTranspose) {
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
  // A rotation keeps volumes, so its determinant is 1.
  EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(10, 70, -20)).Determinant(), 1.0f, 1e-5f);
  const Matrix4x4 a = Awkward();
  const Matrix4x4 t = a.Transpose();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), a(c, r));
  }
  EXPECT_NEAR(t.Determinant(), a.Determinant(), 1e-4f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
  struct Case {
    float fov, aspect, nearZ, farZ;
  };
  const Case cases[] = {
      {60.0f, 16.0f / 9.0f, 0.3f, 1000.0f},
      {90.0f, 1.0f, 1.0f, 10.0f},
      {35.0f, 0.5f, 0.01f, 200.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fov << " " << c.aspect << " " << c.nearZ << " " << c.farZ);
    const Matrix4x4 p = Matrix4x4::Perspective(c.fov, c.aspect, c.nearZ, c.farZ);
    // After the division by w the near plane lies at -1 and the far plane at +1.
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, c.nearZ}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, c.farZ}).z, 1.0f, 1e-4f);
    // The camera looks down +Z: points ahead have positive w.
    EXPECT_GT((p * Vector4(0.0f, 0.0f, c.nearZ, 1.0f)).w, 0.0f);

    // The top-right corner of the frustum at some depth lands on the corner of clip space.
    const float depth = 0.5f * (c.nearZ + c.farZ);
    // The field of view is the full vertical angle in degrees, so half of it, in radians, gives
    // the height. With 90 degrees and depth 5.5, tan(45) = 1 and the half height is 5.5. The width
    // follows from the aspect.
    const float halfHeight = depth * std::tan(0.5f * c.fov * 3.14159265f / 180.0f);
    const Vector3 corner = p.MultiplyPoint({halfHeight * c.aspect, halfHeight, depth});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    // Depth is not linear after the division: with planes at 1 and 10, depth 5.5 lands near 0.82,
    // not 0. So only the bounds are checked.
    EXPECT_GT(corner.z, -1.0f);
    EXPECT_LT(corner.z, 1.0f);
  }
}

TEST(Matrix4x4, OrthographicMapsTheBoxOntoClipSpace) {
  const Matrix4x4 o = Matrix4x4::Orthographic(-4.0f, 12.0f, 1.0f, 10.0f, 0.5f, 100.0f);
  EXPECT_EQ(o.MultiplyPoint({-4.0f, 1.0f, 0.5f}), Vector3(-1.0f, -1.0f, -1.0f));
  EXPECT_EQ(o.MultiplyPoint({12.0f, 10.0f, 100.0f}), Vector3(1.0f, 1.0f, 1.0f));
  // The centre of the box, ((-4 + 12) / 2, (1 + 10) / 2, (0.5 + 100) / 2), goes to the origin, as
  // the mapping is linear in each axis.
  EXPECT_EQ(o.MultiplyPoint({4.0f, 5.5f, 50.25f}), Vector3(0.0f, 0.0f, 0.0f));
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
  Matrix4x4 a;
  // With 2 in the corner, w becomes 2 for every point, so MultiplyPoint halves the result while
  // MultiplyPoint3x4 does not see it.
  a(3, 3) = 2.0f;
  EXPECT_EQ(a.MultiplyPoint({2.0f, 4.0f, 6.0f}), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(a.MultiplyPoint3x4({2.0f, 4.0f, 6.0f}), Vector3(2.0f, 4.0f, 6.0f));
  const Matrix4x4 t = Matrix4x4::Translate({1.0f, 1.0f, 1.0f});
  EXPECT_EQ(t.MultiplyVector({2.0f, 4.0f, 6.0f}), Vector3(2.0f, 4.0f, 6.0f));
}

}  // namespace
}  // namespace fw
