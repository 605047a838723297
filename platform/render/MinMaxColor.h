#pragma once
// A colour setting that is either one colour or a random blend between two.

#include <span>

#include "platform/fields/FieldVisitor.h"
#include "platform/math/Color.h"

namespace fw {

/// Which kind of MinMaxColor it is; scene files write "Color" or "TwoColors".
enum class MinMaxColorMode { kColor, kTwoColors };
std::span<const EnumEntry> EnumEntries(MinMaxColorMode);

/// One colour, or a random blend between `colorMin` and `colorMax` drawn per use.
struct MinMaxColor {
  MinMaxColorMode mode = MinMaxColorMode::kColor;
  Color color = Color::White();     ///< The colour in kColor mode.
  Color colorMin = Color::White();  ///< One end of the blend in kTwoColors mode.
  Color colorMax = Color::White();  ///< The other end.

  MinMaxColor() = default;
  /// One colour (implicit, so a Color can be assigned directly).
  MinMaxColor(const Color& constant) : color(constant) {}
  /// A random blend between two colours.
  MinMaxColor(const Color& min, const Color& max)
      : mode(MinMaxColorMode::kTwoColors), colorMin(min), colorMax(max) {}

  /// The colour at blend factor `t` (0..1; ignored for one colour).
  Color Evaluate(float t) const;
  /// A colour for a new particle: draws the blend factor from fw::Random in kTwoColors mode.
  Color Sample() const;

  void Fields(FieldVisitor& v);
};

}  // namespace fw
