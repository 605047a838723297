#pragma once
// The two ways the game turns a fractional value into a whole number for display.

namespace fw::rounding {

/// Rounds to the nearest whole number; a value halfway between two goes away from zero
/// (2.5 -> 3, -2.5 -> -3). Zero-padded number formats round this way.
double RoundHalfAwayFromZero(double value);

/// Rounds to the nearest whole number; a value halfway between two goes to the even one
/// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Independent of the floating-point rounding mode.
double RoundHalfToEven(double value);

}  // namespace fw::rounding
