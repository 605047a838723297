#include "platform/text/NumberFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Assert.h"
#include "platform/math/Rounding.h"

namespace fw::text {

namespace {

// A whole number's text padded to `minDigits` digits; negative zero is written without a minus.
std::string WholeText(double whole, size_t minDigits) {
  if (std::isnan(whole)) return "NaN";
  if (std::isinf(whole)) return whole < 0 ? "-Infinity" : "Infinity";
  char buffer[400];  // the largest double has 309 digits
  std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
  std::string digits = buffer;
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return whole < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatNumber(double value, std::string_view zeros) {
  FW_ASSERT(zeros.find_first_not_of('0') == std::string_view::npos,
            "FormatNumber: only formats made of '0' characters are supported");
  return WholeText(rounding::RoundHalfAwayFromZero(value), zeros.size());
}

std::string FormatWhole(double value) {
  return WholeText(rounding::RoundHalfToEven(value), 1);
}

}  // namespace fw::text
