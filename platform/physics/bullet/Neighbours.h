#pragma once
// Knows which Bullet objects have bodies near them, so that moving or removing one wakes the
// bodies asleep on it. Bullet wakes nobody when a static object moves or leaves (a body
// resting on it sleeps on in the air), and finding the bodies around every moved object would
// cost a broadphase search each; counting each object's broadphase pairs with bodies as Bullet
// makes and drops them lets the search run only where a body is near.

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCallback.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace fw::detail {

/// Counts broadphase pairs with bodies per object and wakes the bodies around an object.
class Neighbours final : public btOverlappingPairCallback {
 public:
  /// Counts the pairs of `world`'s broadphase from now on (its pair cache must be empty).
  explicit Neighbours(btCollisionWorld& world);
  ~Neighbours() override;
  Neighbours(const Neighbours&) = delete;
  Neighbours& operator=(const Neighbours&) = delete;

  /// Wakes the bodies whose bounds overlap the bounds `object` has in the broadphase, when any
  /// body is near it.
  void WakeAround(const btCollisionObject& object);

  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0,
                                       btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                              btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                             btDispatcher* dispatcher) override;

 private:
  void Count(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, int change);

  btCollisionWorld& world_;
};

}  // namespace fw::detail
