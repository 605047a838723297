#pragma once
// A number setting that is either one constant or drawn at random between two.

#include <span>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// Which kind of MinMaxFloat it is; scene files write "Constant" or "TwoConstants".
enum class MinMaxFloatMode { kConstant, kTwoConstants };
std::span<const EnumEntry> EnumEntries(MinMaxFloatMode);

/// One constant, or a value drawn between `min` and `max` (both included) per use.
struct MinMaxFloat {
  MinMaxFloatMode mode = MinMaxFloatMode::kConstant;
  float constant = 0.0f;  ///< The value in kConstant mode.
  float min = 0.0f;       ///< One bound in kTwoConstants mode.
  float max = 0.0f;       ///< The other bound.

  MinMaxFloat() = default;
  /// One constant (implicit, so a float can be assigned directly).
  MinMaxFloat(float value) : constant(value) {}
  /// A random value between two bounds.
  MinMaxFloat(float min, float max) : mode(MinMaxFloatMode::kTwoConstants), min(min), max(max) {}

  /// A value for a new particle: drawn from fw::Random in kTwoConstants mode.
  float Sample() const;
  /// The largest value Sample() can give.
  float Max() const;

  void Fields(FieldVisitor& v);
};

}  // namespace fw
