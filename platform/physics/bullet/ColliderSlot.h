#pragma once
// The physics world's record of one collider: its Bullet shape, where that shape lives in
// Bullet, and the field values it was built from (to notice changes).

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/bullet/BulletOwner.h"
#include "platform/physics/bullet/ShapeFactory.h"

namespace fw {
class Collider;
class SceneObject;
}  // namespace fw

namespace fw::detail {

struct BodySlot;

/// One collider in the world. Freed only between steps, after nothing refers to it.
struct ColliderSlot : BulletOwner {
  ColliderSlot() : BulletOwner(Kind::kCollider) {}

  /// The collider; null once it left the world.
  Collider* collider = nullptr;
  /// The collider's object (and so its node), kept to poll without calls.
  SceneObject* owner = nullptr;
  /// Set while the collider's trigger exits are being delivered on its way out.
  bool leaving = false;
  /// Enable order, the stable order of query results and contact events.
  uint64_t order = 0;
  /// Placement or shape must be rebuilt at the next flush.
  bool dirty = true;
  /// Queued to follow its node at the next sync.
  bool moved = false;

  /// The body it rides on, or null for a static collider.
  BodySlot* body = nullptr;
  /// Its own Bullet object: static colliders, and triggers riding on a body.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  /// Index in the body's compound (solid colliders on a body), else -1.
  int childIndex = -1;
  /// Pose relative to the body's node (solid colliders on a body).
  btTransform local = btTransform::getIdentity();

  /// The Bullet shape and its storage.
  BuiltShape geometry;

  // What Bullet was built from.
  ColliderShape built;
  bool builtConvex = false;
  Vector3 scale;
  Vector3 center;
  bool trigger = false;
  int layer = 0;
  uint32_t layerBit = 0;
  uint32_t collisionMask = 0;
  uint64_t seenVersion = 0;

  /// Marks the last overlap query that listed this collider.
  uint64_t queryMark = 0;
};

/// The collider behind a shape (colliders' shapes carry their slot as user pointer).
inline ColliderSlot* SlotOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

/// Whether the slot's collider is in the world and not on its way out.
inline bool Live(const ColliderSlot* slot) {
  return slot && slot->collider && !slot->leaving;
}

}  // namespace fw::detail
