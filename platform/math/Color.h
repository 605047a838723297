#pragma once

#include <cstdint>
#include <iosfwd>

namespace fw {

/// A colour as four floats, red, green, blue and alpha, nominally 0..1 (arithmetic may leave
/// that range; conversion to Color32 clamps). Default-constructs to (0, 0, 0, 0) like a plain
/// record. Equality is approximate, as for vectors: the squared distance of the four channels
/// is below 1e-10.
struct Color {
  float r = 0.0f;  ///< Red.
  float g = 0.0f;  ///< Green.
  float b = 0.0f;  ///< Blue.
  float a = 0.0f;  ///< Alpha: 0 transparent, 1 opaque.

  /// Transparent black.
  constexpr Color() = default;
  /// A colour from its channels; opaque unless told.
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  /// (1, 1, 1, 1).
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  /// (0, 0, 0, 1).
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  /// (0, 0, 0, 0).
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  /// (1, 0, 0, 1).
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  /// (0, 1, 0, 1).
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  /// (0, 0, 1, 1).
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  /// (1, 1, 0, 1).
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  /// (0, 1, 1, 1).
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  /// (1, 0, 1, 1).
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  /// (0.5, 0.5, 0.5, 1).
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  /// Per-channel interpolation with `t` clamped to 0..1.
  static Color Lerp(const Color& from, const Color& to, float t);
  /// Per-channel interpolation extended beyond 0..1.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }

  /// Packed as 0xRRGGBBAA after rounding and clamping each channel (as Color32 does).
  std::uint32_t ToRgba32() const;
  /// Unpacks 0xRRGGBBAA, each byte divided by 255.
  static Color FromRgba32(std::uint32_t rgba);
};

/// Channel-wise sum.
constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Channel-wise difference.
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Channel-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha included, scaled.
constexpr Color operator*(const Color& c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
/// Every channel, alpha included, scaled.
constexpr Color operator*(float s, const Color& c) {
  return c * s;
}
/// Every channel, alpha included, divided.
constexpr Color operator/(const Color& c, float s) {
  return {c.r / s, c.g / s, c.b / s, c.a / s};
}
/// Approximately equal: the squared distance of the four channels is below 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
/// Not approximately equal.
constexpr bool operator!=(const Color& x, const Color& y) {
  return !(x == y);
}

/// Prints as "(r, g, b, a)".
std::ostream& operator<<(std::ostream& out, const Color& c);

}  // namespace fw
