#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/math/Color.h"

namespace fw {

/// A colour as four bytes, red, green, blue and alpha, 0..255: the form of textures and vertex
/// colours. Converting from Color clamps each channel to 0..1 and rounds channel * 255 to the
/// nearest byte (halves to even); converting back divides by 255, so bytes survive the round
/// trip exactly.
struct Color32 {
  std::uint8_t r = 0;  ///< Red.
  std::uint8_t g = 0;  ///< Green.
  std::uint8_t b = 0;  ///< Blue.
  std::uint8_t a = 0;  ///< Alpha: 0 transparent, 255 opaque.

  /// Transparent black.
  constexpr Color32() = default;
  /// A colour from its bytes.
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  /// The nearest bytes to a float colour, each channel clamped to 0..1 first.
  explicit Color32(const Color& c);

  /// Each byte divided by 255.
  Color ToColor() const;
  /// Each byte divided by 255.
  explicit operator Color() const { return ToColor(); }

  /// Packed as 0xRRGGBBAA.
  constexpr std::uint32_t ToRgba32() const {
    return std::uint32_t{r} << 24 | std::uint32_t{g} << 16 | std::uint32_t{b} << 8 | a;
  }
  /// Unpacks 0xRRGGBBAA.
  static constexpr Color32 FromRgba32(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  }
};

/// Exact equality of the four bytes.
constexpr bool operator==(const Color32& x, const Color32& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
/// Some byte differs.
constexpr bool operator!=(const Color32& x, const Color32& y) {
  return !(x == y);
}

/// Prints the bytes as numbers: "(r, g, b, a)".
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace fw
