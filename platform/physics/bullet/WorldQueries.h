#pragma once
// The queries of the world: ray casts, sphere overlaps and the debug list of shapes, on Bullet
// as it stands (the world catches up with its components before each). A closest-hit ray or an
// overlap on layers that hold only a few colliders tests those directly; anything else walks
// Bullet's broadphase. Both ways give the same answer.

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <vector>

#include "platform/fields/LayerMask.h"
#include "platform/physics/DebugShape.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/physics/bullet/LayerRoster.h"
#include "platform/physics/bullet/Queries.h"

namespace fw {
struct ProjectSettings;
}

namespace fw::detail {

/// Ray casts and overlaps against one Bullet world, in engine terms.
class WorldQueries {
 public:
  WorldQueries(btDiscreteDynamicsWorld& world, const ProjectSettings& settings,
               const LayerRoster& roster);

  /// The nearest hit; colliders on `ignored` or below it do not count.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
               QueryTriggers triggers, const Node* ignored, RaycastHit* hit);
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                  LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit>& hits);
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& results);
  /// The shapes of `slots` that are in the world, in enable order.
  void DebugShapes(const std::vector<std::unique_ptr<ColliderSlot>>& slots,
                   std::vector<DebugShape>& shapes);

 private:
  QueryFilter FilterOf(LayerMask mask, QueryTriggers triggers) const;
  /// When the layers of `mask` hold only a few colliders, lists the Bullet objects that carry
  /// them into `few_` and returns true; the query then tests those alone.
  bool FewOn(uint32_t mask);
  /// The ray's ends, an endless ray ending just beyond the world; false for an empty ray.
  bool RaySpan(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
               btVector3& to, float& length) const;
  RaycastHit ToHit(const RayHitRecord& record, const btVector3& from, const btVector3& to,
                   float length) const;

  btDiscreteDynamicsWorld& world_;
  const ProjectSettings& settings_;
  const LayerRoster& roster_;
  // Scratch kept between calls so that queries do not allocate.
  std::unique_ptr<btSphereShape> probeShape_;
  std::unique_ptr<btCollisionObject> probe_;
  std::vector<RayHitRecord> rayHits_;
  std::vector<ColliderSlot*> overlaps_;
  std::vector<const ColliderSlot*> listed_;
  std::vector<btCollisionObject*> few_;
  uint64_t queryMark_ = 0;
};

}  // namespace fw::detail
