/*
 * Builds, grows, tests and transforms axis-aligned boxes held as centre and half-size, going
 * through corners where that is simpler.
 */
#include "platform/render/Bounds.h"

#include <ostream>

namespace fw {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
  // Sorting per axis accepts corners in any order and keeps the extents from going negative.
  const Vector3 lo = Vector3::Min(min, max);
  const Vector3 hi = Vector3::Max(min, max);
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

void Bounds::Encapsulate(const Vector3& point) {
  *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  // The centre maps as a point; each half-axis contributes its absolute projection.
  const Vector3 c = matrix.MultiplyPoint3x4(center);
  Vector3 e;
  for (int row = 0; row < 3; ++row) {
    // A quarter turn about Z takes extents (2, 1, 1) to (1, 2, 1).
    e[row] = std::fabs(matrix(row, 0)) * extents.x + std::fabs(matrix(row, 1)) * extents.y +
             std::fabs(matrix(row, 2)) * extents.z;
  }
  // Set field by field because the constructor takes a full size and would halve the extents
  // again.
  Bounds result;
  result.center = c;
  result.extents = e;
  return result;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
  return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

}  // namespace fw
