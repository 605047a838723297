#pragma once
// Decides which Bullet objects may touch: the project's layer matrix (also per collider inside
// a body's compound), never two static colliders, never two colliders of one body, and solid
// pairs only when one side is a dynamic body (triggers need a body on either side).

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/ColliderSlot.h"

namespace fw::detail {

/// The owner record of a Bullet object.
inline BulletOwner* OwnerOf(const btCollisionObject* object) {
  return static_cast<BulletOwner*>(object->getUserPointer());
}

/// The collider behind a point of contact or a ray hit on `object`: the object's own collider,
/// a body's single collider, or the child `childIndex` of a body's compound (null when it
/// names no child).
ColliderSlot* ColliderAt(const btCollisionObject* object, int childIndex);

/// The broadphase filter of the world; installs the per-child layer test of compounds for as
/// long as it lives.
class PairFilter final : public btOverlapFilterCallback {
 public:
  PairFilter();
  ~PairFilter() override;
  PairFilter(const PairFilter&) = delete;
  PairFilter& operator=(const PairFilter&) = delete;

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace fw::detail
