#include "platform/physics/bullet/Queries.h"

#include <algorithm>

#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/PairFilter.h"

namespace fw::detail {
namespace {

// Broadphase test: a body's compound passes when some child may (each child is checked on
// its hit); a collider's own object is checked whole.
bool MayAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
  const BulletOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (owner->kind == BulletOwner::Kind::kCollider) {
    return filter.Accepts(*static_cast<const ColliderSlot*>(owner));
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

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& probe, const QueryFilter& filter, uint64_t mark,
                  std::vector<ColliderSlot*>& found)
      : probe_(probe), filter_(filter), mark_(mark), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(filter_, proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                           const btCollisionObjectWrapper* wrap1, int, int) override {
    if (point.getDistance() > 0) return 0;  // near, not overlapping
    const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == &probe_ ? wrap1 : wrap0;
    ColliderSlot* slot = SlotOf(other);
    if (slot && slot->queryMark != mark_ && filter_.Accepts(*slot)) {
      slot->queryMark = mark_;
      found_.push_back(slot);
    }
    return 0;
  }

 private:
  // A compound child or a whole collider carries its slot on its shape; a triangle of a mesh
  // is a temporary shape whose parent wrapper is the mesh.
  static ColliderSlot* SlotOf(const btCollisionObjectWrapper* wrap) {
    for (; wrap != nullptr; wrap = wrap->m_parent) {
      if (ColliderSlot* slot = SlotOfShape(wrap->getCollisionShape())) return slot;
    }
    return nullptr;
  }

  const btCollisionObject& probe_;
  const QueryFilter& filter_;
  uint64_t mark_;
  std::vector<ColliderSlot*>& found_;
};

}  // namespace

bool ClosestRayHit(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RayHitRecord& hit) {
  ClosestCallback callback(filter);
  world.rayTest(from, to, callback);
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
  const size_t start = found.size();
  OverlapCallback callback(probe, filter, mark, found);
  world.contactTest(&probe, callback);
  std::sort(found.begin() + static_cast<std::ptrdiff_t>(start), found.end(),
            [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
}

}  // namespace fw::detail
