#pragma once
// One point where two colliders touch.

#include "platform/math/Vector3.h"

namespace fw {

/// A contact as seen by one of the two sides (see Collision for the normal's direction).
struct ContactPoint {
  /// World position, midway between the two surfaces.
  Vector3 point;
  /// Unit world direction from the receiving side toward the other side.
  Vector3 normal;
  /// Distance between the surfaces along the normal; negative while they overlap.
  float separation = 0.0f;
};

}  // namespace fw
