#include "platform/physics/bullet/Queries.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/PairFilter.h"

namespace fw::detail {
namespace {

// Broadphase test: a body's compound passes when some child may (each child is checked on
// its hit); a collider's own object is checked whole. A body under the ignored node carries
// only colliders under it.
bool MayAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
  const BulletOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (owner->kind == BulletOwner::Kind::kCollider) {
    return filter.Accepts(*static_cast<const ColliderSlot*>(owner));
  }
  if (filter.ignored && static_cast<const BodySlot*>(owner)->node->IsChildOf(*filter.ignored)) {
    return false;
  }
  return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & filter.mask) != 0;
}

// The collider a ray result names: for a compound Bullet passes the child index as the
// triangle index of the shape info.
ColliderSlot* SlotOfRayResult(const btCollisionWorld::LocalRayResult& result) {
  const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  return ColliderAt(result.m_collisionObject, child);
}

btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const btVector3 normal =
      normalInWorldSpace
          ? result.m_hitNormalLocal
          : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  return normal.fuzzyZero() ? normal : normal.normalized();
}

class ClosestCallback final : public btCollisionWorld::RayResultCallback {
 public:
  explicit ClosestCallback(const QueryFilter& filter) : filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(filter_, proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    ColliderSlot* slot = SlotOfRayResult(result);
    if (!slot || !filter_.Accepts(*slot) || result.m_hitFraction > m_closestHitFraction) {
      return m_closestHitFraction;
    }
    // A tie with another collider goes to the one enabled first, whichever Bullet tests first.
    if (result.m_hitFraction == m_closestHitFraction && hit.slot && hit.slot->order < slot->order) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit.slot = slot;
    hit.fraction = result.m_hitFraction;
    hit.normal = WorldNormal(result, normalInWorldSpace);
    return m_closestHitFraction;
  }

  RayHitRecord hit;

 private:
  const QueryFilter& filter_;
};

class AllCallback final : public btCollisionWorld::RayResultCallback {
 public:
  AllCallback(const QueryFilter& filter, std::vector<RayHitRecord>& hits)
      : filter_(filter), hits_(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(filter_, proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    ColliderSlot* slot = SlotOfRayResult(result);
    if (!slot || !filter_.Accepts(*slot)) return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    auto known = std::find_if(hits_.begin(), hits_.end(),
                              [slot](const RayHitRecord& h) { return h.slot == slot; });
    if (known == hits_.end()) {
      hits_.push_back({slot, result.m_hitFraction, WorldNormal(result, normalInWorldSpace)});
    } else if (result.m_hitFraction < known->fraction) {
      *known = {slot, result.m_hitFraction, WorldNormal(result, normalInWorldSpace)};
    }
    return m_closestHitFraction;  // keep the whole ray
  }

 private:
  const QueryFilter& filter_;
  std::vector<RayHitRecord>& hits_;
};

// Whether two spheres overlap, worked out with the very operations of Bullet's sphere-sphere
// test (so with the same answer), without making and freeing a collision algorithm for it.
bool SpheresOverlap(const btCollisionObject& a, const btSphereShape& aShape,
                    const btCollisionObject& b, const btSphereShape& bShape) {
  const btScalar length =
      (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length();
  const btScalar reach = aShape.getRadius() + bShape.getRadius();
  if (length > reach) return false;
  return !(length - reach > 0);  // a point at distance 0 or less, as the callback keeps
}

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(btCollisionObject& probe, const QueryFilter& filter, uint64_t mark,
                  std::vector<ColliderSlot*>& found)
      : probe_(probe), filter_(filter), mark_(mark), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(filter_, proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                           const btCollisionObjectWrapper* wrap1, int, int) override {
    if (point.getDistance() > 0) return 0;  // near, not overlapping
    const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == &probe_ ? wrap1 : wrap0;
    Found(SlotOf(other));
    return 0;
  }

  /// Tests the probe against one object of the world that passed the broadphase's filter.
  void Test(btCollisionWorld& world, btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btCollisionShape* probeShape = probe_.getCollisionShape();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        probeShape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      if (SpheresOverlap(probe_, *static_cast<const btSphereShape*>(probeShape), object,
                         *static_cast<const btSphereShape*>(shape))) {
        Found(SlotOfShape(shape));
      }
      return;
    }
    world.contactPairTest(&probe_, &object, *this);
  }

 private:
  void Found(ColliderSlot* slot) {
    if (slot && slot->queryMark != mark_ && filter_.Accepts(*slot)) {
      slot->queryMark = mark_;
      found_.push_back(slot);
    }
  }

  // A compound child or a whole collider carries its slot on its shape; a triangle of a mesh
  // is a temporary shape whose parent wrapper is the mesh.
  static ColliderSlot* SlotOf(const btCollisionObjectWrapper* wrap) {
    for (; wrap != nullptr; wrap = wrap->m_parent) {
      if (ColliderSlot* slot = SlotOfShape(wrap->getCollisionShape())) return slot;
    }
    return nullptr;
  }

  btCollisionObject& probe_;
  const QueryFilter& filter_;
  uint64_t mark_;
  std::vector<ColliderSlot*>& found_;
};

// The world's objects whose broadphase bounds meet the probe's, each tested as contactTest
// tests them.
class OverlapCandidates final : public btBroadphaseAabbCallback {
 public:
  OverlapCandidates(btCollisionWorld& world, OverlapCallback& callback)
      : world_(world), callback_(callback) {}

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback_.needsCollision(object->getBroadphaseHandle())) callback_.Test(world_, *object);
    return true;
  }

 private:
  btCollisionWorld& world_;
  OverlapCallback& callback_;
};

// The broadphase's own bounds of an object (padded for motion), which its queries test.
const btDbvtAabbMm& LeafBounds(const btCollisionObject& object) {
  return static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume;
}

// Bullet's ray test against a convex shape stops within a hundredth of its surface, so its hit
// may lie that far outside the shape's bounds; this is well beyond it.
constexpr btScalar kConvexCastSlack = 0.05f;

// Whether the ray from `from` to `to` passes through `bounds`, tested as the broadphase's ray
// walk tests its leaves.
class RayBoundsTest {
 public:
  RayBoundsTest(const btVector3& from, const btVector3& to) : from_(from) {
    btVector3 direction = to - from;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      inverse_[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      signs_[i] = inverse_[i] < btScalar(0);
    }
    length_ = direction.dot(to - from);
  }

  bool Passes(const btDbvtAabbMm& bounds) const {
    const btVector3 box[2] = {bounds.Mins(), bounds.Maxs()};
    btScalar entry = 0;
    return btRayAabb2(from_, inverse_, signs_, box, entry, 0, length_);
  }

  /// Whether the ray reaches the bounds of `object`'s shape where it stands before `fraction`
  /// of its length (a little beyond, so that a hit at the very same distance is still tested
  /// and ties go as they did). Its broadphase bounds will not do: a body the solver moved may
  /// stand partly outside them until the next step.
  bool Reaches(const btCollisionObject& object, btScalar fraction) const {
    if (fraction >= 1) return true;
    btVector3 box[2];
    object.getCollisionShape()->getAabb(object.getWorldTransform(), box[0], box[1]);
    btScalar entry = 0;
    const btScalar reach =
        std::min(length_, length_ * fraction * btScalar(1.001) + kConvexCastSlack);
    return btRayAabb2(from_, inverse_, signs_, box, entry, 0, reach);
  }

 private:
  btVector3 from_;
  btVector3 inverse_;
  unsigned int signs_[3] = {};
  btScalar length_ = 0;
};

// What an overlap of `probe` adds to `found`, in enable order: `walk(callback, min, max)` hands
// the callback the candidates near the probe's bounds.
template <class Walk>
void CollectOverlaps(btCollisionObject& probe, const QueryFilter& filter, uint64_t mark,
                     std::vector<ColliderSlot*>& found, Walk walk) {
  const size_t start = found.size();
  OverlapCallback callback(probe, filter, mark, found);
  btVector3 min;
  btVector3 max;
  probe.getCollisionShape()->getAabb(probe.getWorldTransform(), min, max);
  walk(callback, min, max);
  std::sort(found.begin() + static_cast<std::ptrdiff_t>(start), found.end(),
            [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
}

}  // namespace

bool ClosestRayHit(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RayHitRecord& hit) {
  ClosestCallback callback(filter);
  world.rayTest(from, to, callback);
  if (!callback.hit.slot) return false;
  hit = callback.hit;
  return true;
}

bool ClosestRayHitAmong(const std::vector<btCollisionObject*>& objects, const btVector3& from,
                        const btVector3& to, const QueryFilter& filter, RayHitRecord& hit) {
  ClosestCallback callback(filter);
  const RayBoundsTest bounds(from, to);
  btTransform fromPose = btTransform::getIdentity();
  btTransform toPose = btTransform::getIdentity();
  fromPose.setOrigin(from);
  toPose.setOrigin(to);
  for (btCollisionObject* object : objects) {
    if (callback.m_closestHitFraction == btScalar(0)) break;  // as the full query stops
    if (!bounds.Passes(LeafBounds(*object))) continue;
    // Nothing whose shape begins beyond the nearest hit so far can come nearer.
    if (!bounds.Reaches(*object, callback.m_closestHitFraction)) continue;
    if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                    object->getWorldTransform(), callback);
  }
  if (!callback.hit.slot) return false;
  hit = callback.hit;
  return true;
}

void AllRayHits(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                const QueryFilter& filter, std::vector<RayHitRecord>& hits) {
  hits.clear();
  AllCallback callback(filter, hits);
  world.rayTest(from, to, callback);
  std::sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    return a.fraction < b.fraction || (a.fraction == b.fraction && a.slot->order < b.slot->order);
  });
}

void OverlappingColliders(btCollisionWorld& world, btCollisionObject& probe,
                          const QueryFilter& filter, uint64_t mark,
                          std::vector<ColliderSlot*>& found) {
  CollectOverlaps(probe, filter, mark, found,
                  [&](OverlapCallback& callback, const btVector3& min, const btVector3& max) {
                    OverlapCandidates candidates(world, callback);
                    world.getBroadphase()->aabbTest(min, max, candidates);
                  });
}

void OverlappingCollidersAmong(btCollisionWorld& world,
                               const std::vector<btCollisionObject*>& objects,
                               btCollisionObject& probe, const QueryFilter& filter, uint64_t mark,
                               std::vector<ColliderSlot*>& found) {
  CollectOverlaps(probe, filter, mark, found,
                  [&](OverlapCallback& callback, const btVector3& min, const btVector3& max) {
                    const btDbvtVolume reach = btDbvtVolume::FromMM(min, max);
                    for (btCollisionObject* object : objects) {
                      if (!Intersect(LeafBounds(*object), reach)) continue;
                      if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
                      callback.Test(world, *object);
                    }
                  });
}

}  // namespace fw::detail
