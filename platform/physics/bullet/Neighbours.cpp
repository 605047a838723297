/*
 * Counts, for each collision object, the broadphase pairs it has with bodies, and uses the count
 * to wake what lies around an object. Bullet's pair cache reports pairs through the ghost pair
 * callback, and Count adds or subtracts one in the owners found through the objects' user
 * pointers.
 */
#include "platform/physics/bullet/Neighbours.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/bullet/BulletOwner.h"

namespace fw::detail {
namespace {

BulletOwner* OwnerOfProxy(const btBroadphaseProxy* proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return static_cast<BulletOwner*>(object->getUserPointer());
}

struct WakeBodies final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    btRigidBody* rigid = btRigidBody::upcast(object);
    if (rigid && !rigid->isStaticOrKinematicObject()) rigid->activate();
    return true;
  }
};

}  // namespace

Neighbours::Neighbours(btCollisionWorld& world) : world_(world) {
  world_.getPairCache()->setInternalGhostPairCallback(this);
}

Neighbours::~Neighbours() {
  // The cache holds a raw pointer to this object, so it must be unhooked while the world still
  // exists.
  world_.getPairCache()->setInternalGhostPairCallback(nullptr);
}

void Neighbours::WakeAround(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  // With no body paired, the broadphase search is skipped.
  if (!proxy || static_cast<const BulletOwner*>(object.getUserPointer())->bodyPairs <= 0) return;
  WakeBodies wake;
  world_.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
}

btBroadphasePair* Neighbours::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                 btBroadphaseProxy* proxy1) {
  Count(proxy0, proxy1, 1);
  return nullptr;
}

void* Neighbours::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                        btDispatcher*) {
  Count(proxy0, proxy1, -1);
  return nullptr;
}

void Neighbours::removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) {
  // The pair cache drops such pairs one by one through removeOverlappingPair.
}

// Each side counts the other only if that is a body: a body meeting a non-body raises the
// non-body's count alone. An owner's kind must stay the same while a pair lasts, or the removal
// won't cancel the addition.
void Neighbours::Count(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, int change) {
  BulletOwner* a = OwnerOfProxy(proxy0);
  BulletOwner* b = OwnerOfProxy(proxy1);
  if (b->kind == BulletOwner::Kind::kBody) a->bodyPairs += change;
  if (a->kind == BulletOwner::Kind::kBody) b->bodyPairs += change;
}

}  // namespace fw::detail
