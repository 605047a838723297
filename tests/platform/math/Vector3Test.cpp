/*
 * Covers the 3D vector's arithmetic, geometry, conversions and printing, mostly through tables of
 * inputs and expected results. Vector comparisons use the tolerant == that the first test pins
 * down, so the later tests lean on it and switch to squared length or single components where
 * exactness matters. Very short vectors count as having no direction, a rule that recurs in
 * normalization, angles and projection.
 */
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/math/Vector2.h"

namespace fw {
namespace {

// The limit applies to the squared length of the whole difference, not to separate axes: 7e-6 on
// one axis would pass, but on three it adds up to 1.47e-10 and fails.
TEST(Vector3, EqualityMeansSquaredDistanceBelowOneTenBillionth) {
  struct Case {
    Vector3 offset;
    bool equal;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, true},      {{3e-6f, 0.0f, 0.0f}, true},  // 9e-12
      {{0.0f, 9.9e-6f, 0.0f}, true},                                 // 9.8e-11
      {{0.0f, 0.0f, 1.01e-5f}, false},                               // 1.02e-10
      {{7e-6f, 7e-6f, 7e-6f}, false},  // 1.47e-10, though each axis is small
      {{5e-6f, 5e-6f, 5e-6f}, true},   // 7.5e-11
  };
  // A zero base keeps the tiny offsets intact. Around 100, neighboring floats are about 7.6e-6
  // apart, so adding such an offset would distort or lose it.
  const Vector3 base{0.0f, 0.0f, 0.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(base == base + c.offset, c.equal);
    EXPECT_EQ(base != base + c.offset, !c.equal);
  }
}

// A length of exactly 1e-5 still gives zero, while 2e-5 gives a full unit vector. The 4e15 case
// squares to 1.6e31, which still fits in a float.
TEST(Vector3, NormalizedGivesZeroAtOrBelowTheThreshold) {
  struct Case {
    Vector3 v;
    Vector3 expected;
  };
  const Case cases[] = {
      {{1e-5f, 0.0f, 0.0f}, Vector3::Zero()},   {{0.0f, -1e-6f, 0.0f}, Vector3::Zero()},
      {{0.0f, 0.0f, 0.0f}, Vector3::Zero()},    {{0.0f, 0.0f, 2e-5f}, Vector3::Forward()},
      {{-3e-5f, 0.0f, 0.0f}, Vector3::Left()},  {{0.0f, 4e15f, 0.0f}, Vector3::Up()},
      {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    const Vector3 n = c.v.Normalized();
    // Exact zero, not merely "approximately equal to zero".
    if (c.expected.SqrMagnitude() == 0.0f) {
      EXPECT_EQ(n.SqrMagnitude(), 0.0f);
    }
    EXPECT_EQ(n, c.expected);
    // The in-place form must agree with the copying one, including on inputs that collapse to
    // zero.
    Vector3 inPlace = c.v;
    inPlace.Normalize();
    EXPECT_EQ(inPlace, c.expected);
  }
}

// Right, up and forward form a cycle in which each neighboring pair yields the third, and swapping
// the operands flips the sign. The numeric case works out as 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5
// - 2*4 = -3.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
  EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
}

// An angle of 1e-4 radians is 0.0057296 degrees. Its cosine differs from 1 by about 5e-9, too
// little for a float to hold, so an arccosine of the dot product would give 0; the tighter
// tolerance on that row catches this. Inputs too short to have a direction give exactly 0.
TEST(Vector3, AngleIsUnsignedAndAccurateForSmallAngles) {
  struct Case {
    Vector3 from, to;
    float degrees, tolerance;
  };
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), 90.0f, 1e-4f},
      {Vector3::Right(), Vector3::Left(), 180.0f, 1e-4f},
      {Vector3::Forward(), {1.0f, 0.0f, 1.0f}, 45.0f, 1e-4f},
      {{2.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 0.0f}, 45.0f, 1e-4f},
      {{1.0f, 0.0f, 0.0f}, {1.0f, 1e-4f, 0.0f}, 0.0057296f, 1e-6f},
      {Vector3::Zero(), Vector3::Up(), 0.0f, 0.0f},
      {Vector3::Up(), {0.0f, 0.0f, 1e-6f}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, c.tolerance);
    // Being unsigned, the angle must not depend on the order of its arguments.
    EXPECT_NEAR(Vector3::Angle(c.to, c.from), c.degrees, c.tolerance);
  }
}

// The axis decides the sign but not the size. For (1, 5, 1) the expected value is the full angle
// from forward, about 78.9 degrees, not the 45 degrees left after flattening onto the plane around
// up.
TEST(Vector3, SignedAngleIsNegativeAgainstTheAxis) {
  struct Case {
    Vector3 from, to, axis;
    float degrees;
  };
  // Turning forward to right about up is positive, the same sense as a positive yaw.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90.0f},
      {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90.0f},
      {Vector3::Forward(),
       {1.0f, 5.0f, 1.0f},
       Vector3::Up(),
       Vector3::Angle(Vector3::Forward(), {1.0f, 5.0f, 1.0f})},
      {Vector3::Forward(), Vector3::Forward(), Vector3::Up(), 0.0f},
      {Vector3::Zero(), Vector3::Right(), Vector3::Up(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " about " << c.axis);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f);
  }
}

// The part along the normal and the part in the plane add up to v again.
TEST(Vector3, ProjectionsSplitAVector) {
  const Vector3 v{3.0f, 4.0f, 5.0f};
  const Vector3 normal{0.0f, 2.0f, 0.0f};  // not unit on purpose
  // The normal's length must cancel out: the dot product 8 over the squared length 4 scales (0, 2,
  // 0) by 2, giving (0, 4, 0).
  EXPECT_EQ(Vector3::Project(v, normal), Vector3(0.0f, 4.0f, 0.0f));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, normal), Vector3(3.0f, 0.0f, 5.0f));
  // A normal this short counts as no direction, so nothing is projected onto it and, in the next
  // check, nothing is removed from v.
  EXPECT_EQ(Vector3::Project(v, {1e-6f, 0.0f, 0.0f}), Vector3::Zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);

  EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Vector3::Reflect({0.0f, 0.0f, 2.0f}, Vector3::Back()), Vector3(0.0f, 0.0f, -2.0f));
}

TEST(Vector3, StepsStopAtTheirLimits) {
  const Vector3 a{0.0f, 0.0f, 0.0f}, b{0.0f, 3.0f, 4.0f};
  // The distance is 5, so one unit covers a fifth of the way.
  EXPECT_EQ(Vector3::MoveTowards(a, b, 1.0f), Vector3(0.0f, 0.6f, 0.8f));
  EXPECT_EQ(Vector3::MoveTowards(a, b, 50.0f), b);
  // With no distance left there is no direction to step in; the result must still be b rather than
  // NaN from dividing by zero.
  EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);

  EXPECT_EQ(Vector3::ClampMagnitude(b, 2.5f), Vector3(0.0f, 1.5f, 2.0f));
  EXPECT_EQ(Vector3::ClampMagnitude(b, 9.0f), b);

  // Lerp holds its factor between 0 and 1, so 2 ends at b and -1 at a; the unclamped form carries
  // on past b.
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(0.0f, 1.5f, 2.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), b * 2.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance(a, b), 5.0f);
}

TEST(Vector3, ComponentWiseHelpers) {
  const Vector3 a{1.0f, -2.0f, 3.0f}, b{-4.0f, 5.0f, 0.5f};
  EXPECT_EQ(Vector3::Scale(a, b), Vector3(-4.0f, -10.0f, 1.5f));
  EXPECT_EQ(Vector3::Min(a, b), Vector3(-4.0f, -2.0f, 0.5f));
  EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 5.0f, 3.0f));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(-a + a, Vector3::Zero());

  // Writing through the index operator must change that one component and leave its neighbors
  // alone.
  Vector3 c = a;
  c[1] = 7.0f;
  EXPECT_EQ(c[0], 1.0f);
  EXPECT_EQ(c[1], 7.0f);
  EXPECT_EQ(c[2], 3.0f);
}

// Lifting fills z with 0 unless a value is given, and dropping back discards z.
TEST(Vector3, ConvertsToAndFromVector2) {
  const Vector3 lifted(Vector2{1.0f, 2.0f});
  EXPECT_EQ(lifted, Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(Vector3(Vector2{1.0f, 2.0f}, 5.0f), Vector3(1.0f, 2.0f, 5.0f));
  const Vector2 dropped(Vector3{4.0f, 5.0f, 6.0f});
  EXPECT_EQ(dropped, Vector2(4.0f, 5.0f));
}

// One bad component is enough to fail, whichever axis holds it and whatever the sign of the
// infinity.
TEST(Vector3, IsFiniteRejectsNanAndInfinity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f).IsFinite());
  EXPECT_FALSE(Vector3(nan, 0.0f, 0.0f).IsFinite());
  EXPECT_FALSE(Vector3(0.0f, 0.0f, -inf).IsFinite());
}

// Whole numbers print without a decimal point or trailing zeros.
TEST(Vector3, PrintsCompactly) {
  std::ostringstream out;
  out << Vector3{1.0f, -2.5f, 3.0f};
  EXPECT_EQ(out.str(), "(1, -2.5, 3)");
}

}  // namespace
}  // namespace fw
