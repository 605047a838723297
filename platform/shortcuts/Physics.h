#pragma once
// Physics queries for game code, on the running engine's world (Engine::Current().physics()).

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace fw {

/// Static helpers over the current engine's physics world; see PhysicsWorld for details.
class Physics {
 public:
  Physics() = delete;

  /// The nearest collider on the ray within `maxDistance` on the layers of `mask` (every layer
  /// but "Ignore Raycast" unless told). Triggers count as the project setting says unless told.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = mathf::kInfinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// The nearest collider on the ray that is not on `ignored` or below it.
  static bool RaycastIgnoring(const Node& ignored, const Vector3& origin, const Vector3& direction,
                              RaycastHit* hit = nullptr, float maxDistance = mathf::kInfinity,
                              LayerMask mask = LayerMask::DefaultRaycastLayers(),
                              QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// Every collider on the ray, once each, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = mathf::kInfinity,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                            QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// Every collider whose volume overlaps the sphere, in the order the colliders were enabled
  /// (two colliders of one object are listed twice).
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              LayerMask mask = LayerMask::Everything(),
                                              QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// The world of the running engine.
  static PhysicsWorld& world();
};

}  // namespace fw
