/*
 * Pairs are judged at two levels. The broadphase asks the filter about whole objects: layer bits
 * first, then the body and the kind of motion found through each object's owner record. For
 * compounds Bullet also asks a global callback about single child shapes, each of which leads to
 * its own collider's layer. A count shared by the filters decides when those callbacks are set and
 * cleared.
 */
#include "platform/physics/bullet/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace fw::detail {
namespace {

enum class Motion { kStatic, kKinematic, kDynamic };

struct Side {
  Motion motion = Motion::kStatic;
  bool trigger = false;
  const BodySlot* body = nullptr;
};

// A null body means a collider standing on its own, which counts as static.
Motion MotionOf(const BodySlot* body) {
  if (!body) return Motion::kStatic;
  return body->applied.kinematic ? Motion::kKinematic : Motion::kDynamic;
}

Side SideOf(const btBroadphaseProxy* proxy) {
  const BulletOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  Side side;
  if (owner->kind == BulletOwner::Kind::kBody) {
    side.body = static_cast<const BodySlot*>(owner);
  } else {
    // Only a collider with its own object can make its side a trigger; a body's object stays solid
    // here.
    const auto* collider = static_cast<const ColliderSlot*>(owner);
    side.body = collider->body;
    side.trigger = collider->trigger;
  }
  side.motion = MotionOf(side.body);
  return side;
}

// Inside a compound each child keeps the layer of its own collider.
bool ChildLayersCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderSlot* slotA = SlotOfShape(a);
  const ColliderSlot* slotB = SlotOfShape(b);
  // A shape without a collider record has no layer to test, so it passes.
  if (!slotA || !slotB) return true;
  return (slotA->layerBit & slotB->collisionMask) != 0;
}

// Worlds may overlap in time (a test's engines, a benchmark's): the callbacks stay installed
// while any filter lives.
int installed = 0;

}  // namespace

ColliderSlot* ColliderAt(const btCollisionObject* object, int childIndex) {
  BulletOwner* owner = OwnerOf(object);
  if (owner->kind == BulletOwner::Kind::kCollider) return static_cast<ColliderSlot*>(owner);
  const auto* body = static_cast<BodySlot*>(owner);
  if (body->single) return body->single;
  // A ray result without shape info arrives with index -1 and ends here as null.
  if (!body->compound || childIndex < 0 || childIndex >= body->compound->getNumChildShapes()) {
    return nullptr;
  }
  return SlotOfShape(body->compound->getChildShape(childIndex));
}

PairFilter::PairFilter() {
  if (installed++ > 0) return;
  gCompoundChildShapePairCallback = &ChildLayersCollide;
  gCompoundCompoundChildShapePairCallback = &ChildLayersCollide;
}

PairFilter::~PairFilter() {
  if (--installed > 0) return;
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
  if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
  const Side a = SideOf(proxy0);
  const Side b = SideOf(proxy1);
  if (a.body && a.body == b.body) return false;
  // Tested before triggers, so a static trigger never pairs with static ground, while a kinematic
  // one does.
  if (a.motion == Motion::kStatic && b.motion == Motion::kStatic) return false;
  if (a.trigger || b.trigger) return true;
  return a.motion == Motion::kDynamic || b.motion == Motion::kDynamic;
}

}  // namespace fw::detail
