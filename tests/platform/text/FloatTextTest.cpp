/*
 * Checks the conversion between floating-point numbers and text in both directions. Tables pin the
 * exact spelling and the accepted input, while a sweep through the float bit patterns sends the
 * output of ShortestFloat back through ParseFloat and compares bits. Further tests cover rounding
 * at a midpoint and independence from the process locale.
 */
#include "platform/text/FloatText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace fw::text {
namespace {

// Comparing bits tells -0 from 0, which == does not. Copying with memcpy is the defined way to
// reinterpret a value.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(FloatText, ShortestFloatKnownValues) {
  const float inf = std::numeric_limits<float>::infinity();
  // Small and large magnitudes switch to an exponent with a sign and at least two digits: 0.00001
  // is still written out but 1e-7 becomes "1E-07", and 16777216 is written out but 1e15 becomes
  // "1E+15". The sign of negative zero is kept.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, "0.5"},
      {1.0f, "1"},
      {12.5f, "12.5"},
      {100.0f, "100"},
      {0.1f, "0.1"},  // not 0.100000001
      {1.0f / 3.0f, "0.33333334"},
      {-2.75f, "-2.75"},
      {16777216.0f, "16777216"},
      {123456.7f, "123456.7"},
      {0.00001f, "0.00001"},
      {0.0001234f, "0.0001234"},
      {1e-7f, "1E-07"},
      {1e15f, "1E+15"},
      {-1.5e20f, "-1.5E+20"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::min(), "1.1754944E-38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::nanf(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestFloat(c.value), c.text) << c.text;
}

// Digits from the first to the last non-zero one, ignoring sign, point and exponent.
size_t SignificantDigits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('E'));
  const size_t first = mantissa.find_first_of("123456789");
  const size_t last = mantissa.find_last_of("123456789");
  // Only a zero has no non-zero digit, and it counts as one digit.
  if (first == std::string::npos) return 1;
  size_t count = 0;
  for (size_t i = first; i <= last; ++i) count += mantissa[i] != '.';
  return count;
}

TEST(FloatText, ShortestFloatReadsBackBitForBit) {
  // A prime stride through the bit patterns covers all exponents, subnormals and both signs.
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 200003) {
    const float value = FromBits(static_cast<uint32_t>(bits));
    // Infinities and NaN are left out because ParseFloat rejects their names.
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestFloat(value);
    float back = std::nanf("");
    ASSERT_TRUE(ParseFloat(text, back)) << text;
    ASSERT_EQ(Bits(back), Bits(value)) << text;
    // Nine significant digits are enough to identify any float, so more would not be the shortest
    // form.
    ASSERT_LE(SignificantDigits(text), 9u) << text;
  }
}

TEST(FloatText, ShortestDoubleKnownValues) {
  EXPECT_EQ(ShortestDouble(0.1), "0.1");
  // The sum is not the double nearest to 0.3, so it needs all 17 digits to read back the same.
  EXPECT_EQ(ShortestDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ShortestDouble(1e300), "1E+300");
  EXPECT_EQ(ShortestDouble(5e-324), "5E-324");
  EXPECT_EQ(ShortestDouble(123456789012345.0), "123456789012345");
  double back = 0;
  ASSERT_TRUE(ParseDouble(ShortestDouble(std::numeric_limits<double>::max()), back));
  EXPECT_EQ(back, std::numeric_limits<double>::max());
}

TEST(FloatText, ParseFloatAcceptsDecimalForms) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"0", 0.0f},   {"-12.5", -12.5f}, {"+3", 3.0f},     {".5", 0.5f},
      {"5.", 5.0f},  {"1E-07", 1e-7f},  {"1e3", 1000.0f}, {"007", 7.0f},
      {"0.1", 0.1f}, {"2.5e+1", 25.0f}, {"1e-50", 0.0f},  {"3.4028235E+38", 3.4028235e38f},
  };
  for (const auto& c : cases) {
    // No case expects -1, so an output that was never written fails the comparison.
    float out = -1.0f;
    EXPECT_TRUE(ParseFloat(c.text, out)) << c.text;
    EXPECT_EQ(out, c.value) << c.text;
  }
  float negativeZero = 1.0f;
  ASSERT_TRUE(ParseFloat("-0", negativeZero));
  // -0 equals 0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(FloatText, ParseFloatRejectsAnythingButAWholeNumber) {
  // Too large is an error, as with 1e39, whereas the too small 1e-50 above is accepted as 0. A
  // rejected text leaves the output at its old value.
  const char* cases[] = {"",    " 1",   "1 ",    "1e",  "e5",      ".",     "-",
                         "+",   "0x10", "inf",   "nan", "1,5",     "1.2.3", "--1",
                         "1e+", "1e39", "-1e39", "1f",  "Infinity"};
  for (const char* text : cases) {
    float out = 42.0f;
    EXPECT_FALSE(ParseFloat(text, out)) << '"' << text << '"';
    EXPECT_EQ(out, 42.0f) << text;
  }
  float out = 42.0f;
  // The explicit length makes the NUL part of the input; a plain literal would end before it and
  // parse as 1.
  EXPECT_FALSE(ParseFloat(std::string_view("1\0", 2), out));
}

TEST(FloatText, ParseFloatRoundsOnceToSinglePrecision) {
  // Just above the midpoint of 1 and the next float: reading through a double would land on
  // the midpoint first and then round to even (1), which is wrong.
  float out = 0;
  // The excess over the midpoint is 1e-34, far below the spacing of doubles near 1, about 2.2e-16.
  ASSERT_TRUE(ParseFloat("1.0000000596046447753906250000000001", out));
  EXPECT_EQ(out, std::nextafter(1.0f, 2.0f));
}

TEST(FloatText, IgnoresACommaDecimalLocale) {
  // Copied because a later setlocale call may overwrite the returned text.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  float parsed = 0;
  const bool ok = ParseFloat("12.5", parsed);
  const std::string text = ShortestFloat(0.25f);
  const std::string exponent = ShortestFloat(1.5e-9f);
  // The locale is process-wide, so it is restored before the results are checked.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_TRUE(ok);
  EXPECT_EQ(parsed, 12.5f);
  EXPECT_EQ(text, "0.25");
  EXPECT_EQ(exponent, "1.5E-09");
}

}  // namespace
}  // namespace fw::text
