/*
 * Forwards physics queries to the physics world of the running engine. Every query goes through
 * world(), which asks Engine::Current() afresh, so no world is stored here and a query follows
 * whichever engine is current at the time of the call.
 */
#include "platform/shortcuts/Physics.h"

#include "platform/engine/Engine.h"

namespace fw {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                      float maxDistance, LayerMask mask, QueryTriggers triggers) {
  return world().Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::RaycastIgnoring(const Node& ignored, const Vector3& origin, const Vector3& direction,
                              RaycastHit* hit, float maxDistance, LayerMask mask,
                              QueryTriggers triggers) {
  return world().RaycastIgnoring(ignored, origin, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
  return world().RaycastAll(origin, direction, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
  return world().OverlapSphere(center, radius, mask, triggers);
}

// Keep the reference only briefly: it belongs to the engine that was current when it was fetched,
// and a later call may return another world.
PhysicsWorld& Physics::world() {
  return Engine::Current().physics();
}

}  // namespace fw
