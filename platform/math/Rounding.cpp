#include "platform/math/Rounding.h"

#include <cmath>

namespace fw::rounding {

double RoundHalfAwayFromZero(double value) {
  return std::round(value);
}

double RoundHalfToEven(double value) {
  // From 2^52 up every double is whole; infinities and NaN pass through unchanged too.
  if (!(std::fabs(value) < 4503599627370496.0)) return value;  // 2^52
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for |value| < 2^52
  double result = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
  // Keep the sign of values that round to zero from below, as nearbyint() does.
  return result == 0.0 ? std::copysign(0.0, value) : result;
}

}  // namespace fw::rounding
