#pragma once
// Floats as text and back, the same on every machine and in every C locale: the save file and
// the UI both go through here, never through printf("%f") or the stream operators.

#include <string>
#include <string_view>

namespace fw::text {

/// The shortest decimal text that reads back as exactly `value` (0.1f -> "0.1", 12.5f ->
/// "12.5", 100 -> "100"). Values with 1e-5 <= |value| < 1e15 are written plainly; others with
/// an exponent ("1E-07", "3.4028235E+38"). Zero is "0" or "-0". Finite results are valid JSON
/// numbers; NaN and infinities become "NaN", "Infinity", "-Infinity" (for display only).
std::string ShortestFloat(float value);

/// The same as ShortestFloat for double precision (0.1 -> "0.1").
std::string ShortestDouble(double value);

/// Reads a whole decimal number: an optional sign, digits with an optional '.' fraction, and an
/// optional exponent ("-12.5", "1E-07", ".5", "5."). Whitespace, hex, "inf" and "nan" are
/// rejected, as are values beyond the float range; tiny values round towards zero as usual.
/// Ignores the C locale. Leaves `out` unchanged and returns false when the text is not a number.
bool ParseFloat(std::string_view text, float& out);

/// The same as ParseFloat for double precision.
bool ParseDouble(std::string_view text, double& out);

}  // namespace fw::text
