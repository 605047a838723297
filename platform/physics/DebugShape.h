#pragma once
// A collider as a debug view draws it.

#include <cstddef>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/physics/ColliderShape.h"

namespace fw {

class Collider;

/// One collider's shape in world space, as the physics world holds it.
struct DebugShape {
  /// How the collider moves.
  enum class Motion { kStatic, kKinematic, kDynamic };

  ColliderKind kind = ColliderKind::kBox;
  /// The shape's centre and orientation in the world.
  Vector3 position;
  Quaternion rotation;
  /// Box: full extents; mesh: extents of its local bounds. Scaled to world units.
  Vector3 size;
  /// Sphere and capsule radius, capsule full height, in world units.
  float radius = 0.0f;
  float height = 0.0f;
  /// Capsule axis in the shape's own frame: 0 = X, 1 = Y, 2 = Z.
  int axis = 1;
  /// Mesh: triangles collided with (0 for a convex hull).
  size_t triangleCount = 0;
  bool convex = false;
  bool trigger = false;
  Motion motion = Motion::kStatic;
  bool sleeping = false;
  /// The collider's object name, for labels.
  std::string objectName;
  /// Valid until colliders are destroyed.
  const Collider* collider = nullptr;
};

}  // namespace fw
