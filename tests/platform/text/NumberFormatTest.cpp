/*
 * Checks two ways of writing a double as a whole number, which differ at exact halves:
 * FormatNumber rounds them away from zero and pads to a pattern of zeros, while FormatWhole rounds
 * them to the even neighbour. Non-finite values are written as names.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fw::text {
namespace {

TEST(NumberFormat, FormatNumberPadsAndRoundsHalvesAwayFromZero) {
  // The number of zeros is a minimum width that excludes the sign, so -5 with "00" gives "-05" and
  // 12345 keeps all its digits. A value that rounds to zero loses its minus: -0.2 gives "00", but
  // -0.5 gives "-01".
  const struct {
    double value;
    const char* zeros;
    const char* text;
  } cases[] = {
      {12.5, "0000", "0013"},
      {12.6, "0000", "0013"},
      {12.4, "0000", "0012"},
      {7, "0000", "0007"},
      {7, "000", "007"},
      {12345, "0000", "12345"},
      {5.0000001, "00", "05"},
      {150, "00", "150"},
      {0, "00", "00"},
      {0.5, "0", "1"},
      {-20, "00", "-20"},
      {-5, "00", "-05"},
      {-0.2, "00", "00"},
      {-0.0, "000", "000"},
      {-0.5, "00", "-01"},
      {-12.5, "0000", "-0013"},
      {1e20, "0", "100000000000000000000"},
      {0.49999999999999994, "0", "0"},  // a naive floor(x + 0.5) gives 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.zeros), c.text) << c.value << " with " << c.zeros;
  }
}

TEST(NumberFormat, NonFiniteValuesHaveNames) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatNumber(std::nan(""), "00"), "NaN");
  EXPECT_EQ(FormatNumber(inf, "00"), "Infinity");
  EXPECT_EQ(FormatWhole(-inf), "-Infinity");
}

TEST(NumberFormatDeathTest, FormatNumberAssertsOnOtherPatterns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FormatNumber(3, "#0.0"), "only formats made of '0'");
}

TEST(NumberFormat, FormatWholeRoundsHalvesToEven) {
  // 12.5 goes down to 12 and 37.5 up to 38, as both are even.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {12.5, "12"}, {37.5, "38"}, {0.5, "0"},  {1.5, "2"},   {12.49, "12"}, {12.51, "13"},
      {-0.0, "0"},  {-0.4, "0"},  {-0.5, "0"}, {-1.5, "-2"}, {-2.5, "-2"},  {100, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWhole(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace fw::text
