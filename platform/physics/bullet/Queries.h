#pragma once
// Ray casts and overlap tests against the Bullet world, filtered by layer mask and trigger
// flag per collider (also per child of a body's compound).

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>
#include <vector>

#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/scene/Node.h"

namespace fw::detail {

/// Which colliders a query sees.
struct QueryFilter {
  uint32_t mask = 0;
  bool triggers = true;
  /// Colliders on this node or below it are passed over (a projectile's own).
  const Node* ignored = nullptr;

  bool Accepts(const ColliderSlot& slot) const {
    return Live(&slot) && (slot.layerBit & mask) != 0 && (triggers || !slot.trigger) &&
           (!ignored || !slot.node->IsChildOf(*ignored));
  }
};

/// One collider met by a ray.
struct RayHitRecord {
  ColliderSlot* slot = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

/// The nearest accepted collider between `from` and `to`; false when there is none. Of two
/// colliders met at the very same distance, the one enabled first counts.
bool ClosestRayHit(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RayHitRecord& hit);
/// The same, testing only `objects` (objects of the world): what the broadphase would have
/// let through of them is tested as the full query tests it, so the answer is the same when
/// `objects` hold every object that carries an accepted collider.
bool ClosestRayHitAmong(const std::vector<btCollisionObject*>& objects, const btVector3& from,
                        const btVector3& to, const QueryFilter& filter, RayHitRecord& hit);
/// Every accepted collider between `from` and `to`, once each at its nearest hit, nearest first.
void AllRayHits(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                const QueryFilter& filter, std::vector<RayHitRecord>& hits);
/// Every accepted collider overlapping `probe` (an object outside the world), once each, in
/// enable order, appended to `found`. `mark` must differ from every earlier query's.
void OverlappingColliders(btCollisionWorld& world, btCollisionObject& probe,
                          const QueryFilter& filter, uint64_t mark,
                          std::vector<ColliderSlot*>& found);
/// The same, testing only `objects` (objects of the world), as ClosestRayHitAmong does.
void OverlappingCollidersAmong(btCollisionWorld& world,
                               const std::vector<btCollisionObject*>& objects,
                               btCollisionObject& probe, const QueryFilter& filter, uint64_t mark,
                               std::vector<ColliderSlot*>& found);

}  // namespace fw::detail
