#pragma once

#include "platform/math/Vector2.h"

namespace fw {

/// An axis-aligned rectangle from its minimum corner (x, y) and its size, e.g. a viewport or a
/// UI area in pixels. It holds the points from the minimum corner (included) up to the maximum
/// corner (excluded), so rectangles that tile an area share no point.
struct Rect {
  float x = 0.0f;       ///< Left edge.
  float y = 0.0f;       ///< Bottom edge.
  float width = 0.0f;   ///< Extent along x.
  float height = 0.0f;  ///< Extent along y.

  /// The empty rectangle at the origin.
  constexpr Rect() = default;
  /// A rectangle from its minimum corner and size.
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  /// A rectangle from its minimum and maximum corners.
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  /// Left edge.
  constexpr float xMin() const { return x; }
  /// Right edge.
  constexpr float xMax() const { return x + width; }
  /// Bottom edge.
  constexpr float yMin() const { return y; }
  /// Top edge.
  constexpr float yMax() const { return y + height; }
  /// The middle point.
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// (width, height).
  constexpr Vector2 size() const { return {width, height}; }

  /// True for points from the minimum corner (included) to the maximum corner (excluded).
  constexpr bool Contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  /// True when the two rectangles share some area; touching edges do not count.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
  }
};

/// Exactly the same corner and size.
constexpr bool operator==(const Rect& p, const Rect& q) {
  return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
}
/// Some field differs.
constexpr bool operator!=(const Rect& p, const Rect& q) {
  return !(p == q);
}

}  // namespace fw
