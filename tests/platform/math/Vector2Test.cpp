/*
 * Covers the 2D vector's tolerant equality, normalization, angles, bounded steps and text form.
 * Because == accepts small differences, many expectations allow rounding error, while a result
 * that must be exactly zero is checked through its squared length.
 */
#include "platform/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace fw {
namespace {

TEST(Vector2, EqualityMeansSquaredDistanceBelowOneTenBillionth) {
  EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2(7e-6f, 7e-6f));      // 9.8e-11
  EXPECT_NE(Vector2(0.0f, 0.0f), Vector2(7.1e-6f, 7.1e-6f));  // 1.008e-10
  EXPECT_NE(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.01e-5f));
}

TEST(Vector2, NormalizedGivesZeroAtOrBelowTheThreshold) {
  // Comparing the vector itself with zero would also accept a tiny leftover, so the squared length
  // is compared instead.
  EXPECT_EQ(Vector2(1e-5f, 0.0f).Normalized().SqrMagnitude(), 0.0f);
  EXPECT_EQ(Vector2(6e-6f, 6e-6f).Normalized().SqrMagnitude(), 0.0f);  // length 8.5e-6
  EXPECT_EQ(Vector2(0.0f, -2e-5f).Normalized(), Vector2::Down());
  EXPECT_EQ(Vector2(3.0f, 4.0f).Normalized(), Vector2(0.6f, 0.8f));
}

// The sign follows the shorter turn: right to (-1, -1) is 225 degrees counterclockwise, hence
// -135. The 1e-4 slope needs care in float, since its cosine rounds to 1 and an arccosine would
// return 0. A zero vector has no direction and yields 0.
TEST(Vector2, SignedAngleIsPositiveCounterclockwise) {
  struct Case {
    Vector2 from, to;
    float degrees;
  };
  const Case cases[] = {
      {Vector2::Right(), Vector2::Up(), 90.0f},    {Vector2::Up(), Vector2::Right(), -90.0f},
      {Vector2::Right(), {-1.0f, -1.0f}, -135.0f}, {Vector2::Right(), {1.0f, 1e-4f}, 0.0057296f},
      {Vector2::Zero(), Vector2::Up(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.degrees, 1e-5f);
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::abs(c.degrees), 1e-5f);
  }
}

TEST(Vector2, StepsStopAtTheirLimits) {
  const Vector2 a{1.0f, 1.0f}, b{4.0f, 5.0f};
  // From a to b is (3, 4), length 5, so a step of 2.5 goes halfway.
  EXPECT_EQ(Vector2::MoveTowards(a, b, 2.5f), Vector2(2.5f, 3.0f));
  EXPECT_EQ(Vector2::MoveTowards(a, b, 9.0f), b);
  EXPECT_EQ(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), Vector2(3.0f, 4.0f));
  EXPECT_EQ(Vector2::Lerp(a, b, 3.0f), b);
  EXPECT_EQ(Vector2::LerpUnclamped(a, b, -1.0f), Vector2(-2.0f, -3.0f));
  EXPECT_EQ(Vector2::Reflect({1.0f, -2.0f}, Vector2::Up()), Vector2(1.0f, 2.0f));
}

TEST(Vector2, PrintsCompactly) {
  std::ostringstream out;
  out << Vector2{0.5f, -2.0f};
  EXPECT_EQ(out.str(), "(0.5, -2)");
}

}  // namespace
}  // namespace fw
