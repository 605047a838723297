#pragma once
// An axis-aligned box, for mesh extents and culling.

#include <iosfwd>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace fw {

/// An axis-aligned box given by its centre and half-size; the default is an empty box at the
/// origin.
struct Bounds {
  Vector3 center;   ///< The middle of the box.
  Vector3 extents;  ///< Half the size along each axis (never negative).

  constexpr Bounds() = default;
  /// A box around `center` of the full `size`.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center(center), extents(size * 0.5f) {}
  /// The smallest box holding both corners.
  static Bounds FromMinMax(const Vector3& min, const Vector3& max);

  /// The full size along each axis.
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  /// Grows the box to hold `point`.
  void Encapsulate(const Vector3& point);
  /// Whether `point` lies inside or on the box.
  bool Contains(const Vector3& point) const;
  /// The box around this box's eight corners after `matrix` (a world box for a local one).
  Bounds Transformed(const Matrix4x4& matrix) const;
};

/// Same centre and extents, as vectors compare.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
/// Prints as "Center: (x, y, z), Extents: (x, y, z)".
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace fw
