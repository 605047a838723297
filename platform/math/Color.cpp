/*
 * Implements the non-inline parts of Color. Packing and unpacking go through Color32, so both
 * types share one byte order and one clamping and rounding rule.
 */
#include "platform/math/Color.h"

#include <ostream>

#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"

namespace fw {

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, mathf::Clamp01(t));
}

std::uint32_t Color::ToRgba32() const {
  return Color32(*this).ToRgba32();
}

Color Color::FromRgba32(std::uint32_t rgba) {
  return Color32::FromRgba32(rgba).ToColor();
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace fw
