#pragma once
// The answer of a ray cast.

#include "platform/math/Vector3.h"

namespace fw {

class Collider;
class PhysicsBody;
class SceneObject;

/// Where a ray met a collider. Use it at once: the pointers stay valid only until colliders or
/// bodies are destroyed; keep Handles for anything stored.
struct RaycastHit {
  /// World position of the hit.
  Vector3 point;
  /// Unit surface normal at the hit, facing the ray's origin side.
  Vector3 normal;
  /// Distance from the ray's origin to the point.
  float distance = 0.0f;
  /// The collider hit.
  Collider* collider = nullptr;
  /// The body that collider belongs to, or null for a static collider.
  PhysicsBody* body = nullptr;

  /// The hit collider's scene object, or null when nothing was hit.
  SceneObject* object() const;
};

}  // namespace fw
