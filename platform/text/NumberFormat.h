#pragma once
// Whole numbers for labels: zero-padded counters ("0007") and rounded percentages ("38").

#include <string>
#include <string_view>

namespace fw::text {

/// Writes `value` rounded to a whole number (halves away from zero) with at least as many digits
/// as `zeros` has characters, padding with leading zeros: (12.5, "0000") -> "0013", (7, "000")
/// -> "007", (12345, "00") -> "12345", (-5, "00") -> "-05". A value that rounds to zero has no
/// minus sign. `zeros` must consist of '0' characters only (asserted in debug builds).
/// NaN and infinities are written as "NaN", "Infinity" and "-Infinity".
std::string FormatNumber(double value, std::string_view zeros);

/// Writes `value` rounded to a whole number with halves to even and no decimals: 12.5 -> "12",
/// 37.5 -> "38", -0.4 -> "0".
std::string FormatWhole(double value);

}  // namespace fw::text
