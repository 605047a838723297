/*
 * Checks the scalar helpers: rounding, clamping, interpolation, wrapping, angles and comparison.
 * The tests are independent, and many run a table of inputs and expected results through one
 * function, with SCOPED_TRACE naming the row that failed. The rows favour the edges: exact halves,
 * negative inputs, factors outside 0..1, empty ranges and angles that cross zero.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

// The two expected results can differ only when the value lies exactly halfway between two whole
// numbers.
struct RoundingCase {
  double value;
  float awayFromZero;
  float toEven;
};

TEST(Mathf, RoundsHalvesBothWays) {
  // 12.5 goes to 13 away from zero but to the even 12, while 37.5 gives 38 both ways because 38 is
  // even. The row for -0.2 does not check the sign of zero, since -0.0f == 0.0f.
  const RoundingCase cases[] = {
      {12.5, 13.0f, 12.0f},    {37.5, 38.0f, 38.0f},
      {-12.5, -13.0f, -12.0f}, {0.5, 1.0f, 0.0f},
      {-0.5, -1.0f, 0.0f},     {1.5, 2.0f, 2.0f},
      {2.5, 3.0f, 2.0f},       {-2.5, -3.0f, -2.0f},
      {2.4999, 2.0f, 2.0f},    {2.5001, 3.0f, 3.0f},
      {-2.6, -3.0f, -3.0f},    {-0.2, -0.0f, 0.0f},
      {7.0, 7.0f, 7.0f},       {1000000.5, 1000001.0f, 1000000.0f},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(mathf::RoundHalfAwayFromZero(c.value), c.awayFromZero);
    EXPECT_EQ(mathf::RoundHalfToEven(c.value), c.toEven);
  }
}

TEST(Mathf, IntRoundingsFollowTheirDirections) {
  struct Case {
    float value;
    int nearest, floor, ceil;
  };
  // RoundToInt sends halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2. Floor goes down
  // and not towards zero, so -0.5 gives -1.
  const Case cases[] = {
      {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3}, {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.6f, 3, 2, 3}, {-2.4f, -2, -3, -2},
      {4.0f, 4, 4, 4},     {-4.0f, -4, -4, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(mathf::RoundToInt(c.value), c.nearest);
    EXPECT_EQ(mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(mathf::CeilToInt(c.value), c.ceil);
  }
}

TEST(Mathf, InterpolationClampsItsFactor) {
  EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
  EXPECT_FLOAT_EQ(mathf::LerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);

  EXPECT_FLOAT_EQ(mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
  // A range may run downwards: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  EXPECT_FLOAT_EQ(mathf::InverseLerp(2.0f, 4.0f, -9.0f), 0.0f);
  // An empty range would divide by zero, so the answer is defined as 0.
  EXPECT_FLOAT_EQ(mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, ClampKeepsInsideTheRange) {
  EXPECT_FLOAT_EQ(mathf::Clamp(5.0f, -1.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(mathf::Clamp(-5.0f, -1.0f, 2.0f), -1.0f);
  EXPECT_FLOAT_EQ(mathf::Clamp(0.5f, -1.0f, 2.0f), 0.5f);
  EXPECT_EQ(mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(mathf::Clamp(-7, 0, 5), 0);
  EXPECT_FLOAT_EQ(mathf::Clamp01(1.5f), 1.0f);
}

TEST(Mathf, MoveTowardsNeverPassesTheTarget) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // The step is a distance without direction: from 1 towards -1 by 0.5 gives 0.5. A step that just
  // reaches the target, or a start already on it, ends on the target exactly.
  const Case cases[] = {
      {0.0f, 1.0f, 0.3f, 0.3f},   {0.0f, 1.0f, 5.0f, 1.0f}, {1.0f, -1.0f, 0.5f, 0.5f},
      {1.0f, -1.0f, 2.0f, -1.0f}, {3.0f, 3.0f, 1.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
    EXPECT_FLOAT_EQ(mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(Mathf, RepeatAndPingPongWrapNegativeInputs) {
  EXPECT_FLOAT_EQ(mathf::Repeat(7.0f, 3.0f), 1.0f);
  // The result takes the sign of the length, unlike std::fmod, which would give -1 here. The upper
  // end is excluded, so -3 becomes 0 and not 3.
  EXPECT_FLOAT_EQ(mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(mathf::Repeat(-3.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(mathf::PingPong(2.0f, 3.0f), 2.0f);
  // The value climbs to 3 and comes back with a period of 6: 4 is one past the top, giving 2, and
  // 7 is one into the next round, giving 1.
  EXPECT_FLOAT_EQ(mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(mathf::PingPong(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(mathf::PingPong(-1.0f, 3.0f), 1.0f);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
  struct Case {
    float current, target, expected;
  };
  // 750 is 30 degrees past two full turns, so reaching 0 takes -30. A half turn is equally short
  // both ways and reads as +180.
  const Case cases[] = {
      {0.0f, 90.0f, 90.0f},    {0.0f, 270.0f, -90.0f}, {350.0f, 10.0f, 20.0f},
      {10.0f, 350.0f, -20.0f}, {750.0f, 0.0f, -30.0f}, {-170.0f, 170.0f, -20.0f},
      {0.0f, 180.0f, 180.0f},  {45.0f, 45.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f);
  }
}

TEST(Mathf, LerpAngleCrossesZero) {
  // The short way from 340 to 20 is +40, and a quarter of that gives 350. The sum is not wrapped,
  // so the full way ends at 380 rather than 20.
  EXPECT_NEAR(mathf::LerpAngle(340.0f, 20.0f, 0.25f), 350.0f, 1e-4f);
  EXPECT_NEAR(mathf::LerpAngle(20.0f, 340.0f, 0.25f), 10.0f, 1e-4f);
  EXPECT_NEAR(mathf::LerpAngle(340.0f, 20.0f, 2.0f), 380.0f, 1e-4f);  // t clamps to 1
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorNearZero) {
  struct Case {
    float a, b;
    bool equal;
  };
  // At 1e6 a gap of 0.5 passes, while at 1 a gap of 0.00001 already fails. Around zero a purely
  // relative bound would shrink to almost nothing and reject 0 against 1e-7, hence the floor.
  const Case cases[] = {
      {1.0f, 1.0000001f, true}, {1.0f, 1.00001f, false},   {0.0f, 1e-7f, true},
      {0.0f, 1e-5f, false},     {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
      {-3.0f, -3.0f, true},     {-3.0f, 3.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(mathf::Approximately(c.a, c.b), c.equal);
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(mathf::Approximately(c.b, c.a), c.equal);
  }
}

TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so a test on the sign bit would get this wrong.
  EXPECT_EQ(mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(mathf::Sign(-1e-30f), -1.0f);
}

}  // namespace
}  // namespace fw
