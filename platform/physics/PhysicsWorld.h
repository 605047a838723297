#pragma once
// The rigid-body world of the running scene, on Bullet. Colliders, bodies and joints join it
// from their OnEnable and leave it from their OnDisable; the engine calls Step once per fixed
// step, right after the components' FixedUpdate:
//
//   1 notice field changes, and nodes moved by code (their bodies teleport, kinematic bodies
//     travel there), apply MovePosition / MoveRotation;
//   2 one Bullet step of exactly the fixed step;
//   3 write the simulated placement back into the nodes (children follow);
//   4 deliver trigger exits, trigger enters and collision enters to every component of the
//     objects involved (disabled ones too), in the enable order of the colliders.
//
// Queries see every change made before them; they and the step catch up with what changed
// only (nodes tell the world when they move), so their cost does not grow with the world. A body
// asleep on something that moves, is switched off or goes wakes. A collider or body placed (or
// driven) out of float range, not a number or beyond 1e18, leaves the world with one log line
// and comes back when its node is placed again, so it cannot spoil the step or the rays of
// everything else. Triangle-mesh ground is smooth at the seams between its triangles. The world
// survives scene changes. Game code uses the static helpers of Physics; Bullet stays behind the
// Impl.

#include <memory>
#include <string>
#include <vector>

#include "platform/fields/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/physics/DebugShape.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace fw {

struct ProjectSettings;
class Node;

namespace detail {
class WorldImpl;
}

/// Bodies, colliders and joints of the live scene.
class PhysicsWorld {
 public:
  /// A world that follows `settings` (gravity, layer matrix, trigger default) as they change.
  explicit PhysicsWorld(const ProjectSettings& settings);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Advances the world by one fixed step and delivers its contact callbacks.
  void Step(float fixedDeltaTime);
  /// The two halves of Step, for a frame loop that runs code between them: one world step
  /// (impulses queued since the last step act in it), then the step's contact callbacks.
  void Simulate(float fixedDeltaTime);
  void DeliverContacts();

  /// The nearest collider on the ray from `origin` along `direction` (any length) within
  /// `maxDistance`, on the layers of `mask`. Fills `hit` (when given) and returns true.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
               float maxDistance = mathf::kInfinity,
               LayerMask mask = LayerMask::DefaultRaycastLayers(),
               QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// The nearest collider on the ray, as Raycast finds it, that is not on `ignored` or below
  /// it: a moving object looking past its own colliders.
  bool RaycastIgnoring(const Node& ignored, const Vector3& origin, const Vector3& direction,
                       RaycastHit* hit, float maxDistance = mathf::kInfinity,
                       LayerMask mask = LayerMask::DefaultRaycastLayers(),
                       QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// Every collider on the ray, once each, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance = mathf::kInfinity,
                                     LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                     QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// Every collider whose volume overlaps the sphere, in the order the colliders were enabled.
  /// Two colliders of one object are listed twice. Valid until colliders are destroyed.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                       LayerMask mask = LayerMask::Everything(),
                                       QueryTriggers triggers = QueryTriggers::kUseGlobal);
  /// The same, into `results` (cleared first), so a caller can reuse its buffer.
  void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                     LayerMask mask = LayerMask::Everything(),
                     QueryTriggers triggers = QueryTriggers::kUseGlobal);

  /// Every collider's shape, for a debug view.
  std::vector<DebugShape> DebugShapes();
  /// The same as text, one collider per line.
  std::string DebugText();

  /// Colliders, bodies and joints in the world.
  size_t colliderCount() const;
  size_t bodyCount() const;
  size_t jointCount() const;

  /// The Bullet side; only the physics module's own files can use it.
  detail::WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace fw
