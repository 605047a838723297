#pragma once
// A half-line from a point, for picking through the camera.

#include "platform/math/Vector3.h"

namespace fw {

/// A ray: an origin and a unit direction.
struct Ray {
  Vector3 origin;                          ///< Where the ray starts.
  Vector3 direction = Vector3::Forward();  ///< Unit length.

  constexpr Ray() = default;
  /// A ray from `origin` along `direction` (normalised here).
  Ray(const Vector3& origin, const Vector3& direction)
      : origin(origin), direction(direction.Normalized()) {}

  /// The point `distance` units along the ray.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace fw
