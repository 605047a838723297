/*
 * Checks two ways of rounding a double to a whole number, which differ in where exact halves go.
 * One table feeds both functions; the other tests cover what equality cannot show, such as the
 * sign of zero, and independence from the thread's floating-point mode.
 */
#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace fw::rounding {
namespace {

// The value just below 0.5 and 2^52 + 1 catch an implementation that adds 0.5 and floors: that sum
// is itself rounded, giving 1 and 2^52 + 2.
TEST(Rounding, HalfAwayFromZeroAndHalfToEven) {
  const struct {
    double value;
    double awayFromZero;
    double toEven;
  } cases[] = {
      {0.5, 1, 0},
      {1.5, 2, 2},
      {2.5, 3, 2},
      {-0.5, -1, -0.0},
      {-2.5, -3, -2},
      {-3.5, -4, -4},
      {2.4999999, 2, 2},
      {2.5000001, 3, 3},
      {0.49999999999999994, 0, 0},
      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},  // 2^52 + 1 stays odd
      {1e300, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.awayFromZero) << c.value;
    EXPECT_EQ(RoundHalfToEven(c.value), c.toEven) << c.value;
  }
}

TEST(Rounding, KeepsTheSignOfZeroAndPassesNonFiniteValues) {
  EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.3)));
  EXPECT_FALSE(std::signbit(RoundHalfToEven(0.3)));
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""))));
  EXPECT_EQ(RoundHalfToEven(-std::numeric_limits<double>::infinity()),
            -std::numeric_limits<double>::infinity());
}

TEST(Rounding, HalfToEvenIgnoresTheRoundingMode) {
  const int previous = std::fegetround();
  std::fesetround(FE_UPWARD);
  const double half = RoundHalfToEven(2.5);
  const double below = RoundHalfToEven(2.4);
  // Restored before the expectations, so that neither they nor later tests run with upward
  // rounding.
  std::fesetround(previous);
  EXPECT_EQ(half, 2);
  EXPECT_EQ(below, 2);
}

}  // namespace
}  // namespace fw::rounding
