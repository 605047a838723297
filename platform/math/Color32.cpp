/*
 * Converts between float and byte colours, and prints the latter.
 */
#include "platform/math/Color32.h"

#include <ostream>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

// Clamping precedes the narrowing so that 1.2 becomes 255 instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(mathf::RoundToInt(mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color Color32::ToColor() const {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
  // The int conversions print numbers; a bare uint8_t would print as a character.
  return out << '(' << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace fw
