#pragma once
// The physics world's record of one collider: its Bullet shape, where that shape lives in
// Bullet, and the field values it was built from (to notice changes). It watches the collider's
// node, so a move reaches Bullet without anyone polling.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/bullet/BulletOwner.h"
#include "platform/physics/bullet/ShapeFactory.h"
#include "platform/scene/NodeWatcher.h"

namespace fw {
class Collider;
class Node;
class SceneObject;
}  // namespace fw

namespace fw::detail {

struct BodySlot;
struct ChangeQueue;

/// One collider in the world. Freed only between steps, after nothing refers to it.
struct ColliderSlot final : BulletOwner, NodeWatcher {
  ColliderSlot() : BulletOwner(Kind::kCollider), NodeWatcher(TagOf(Kind::kCollider)) {}

  /// Queues the slot in `queue`: a move to follow, or a rebuild for a new parent or layer.
  void NodeChanged(Node& changed, NodeChange change) override;

  // What a step reads of every moved collider comes first: thousands may turn each step, so
  // the fewer cache lines the better.

  /// The collider; null once it left the world.
  Collider* collider = nullptr;
  /// The collider's node, kept to read without calls.
  Node* node = nullptr;
  /// Set while the collider's trigger exits are being delivered on its way out.
  bool leaving = false;
  /// Queued to be built again.
  bool dirty = false;
  /// Queued to follow its node.
  bool moved = false;
  /// Its node (or an ancestor) got a new parent or scale: check its body and shape.
  bool parentStale = false;
  bool scaleStale = false;
  /// Its placement is beyond what floats hold: out of Bullet until its node moves again.
  bool outOfRange = false;
  /// Its own Bullet object is in the world.
  bool inWorld = false;
  /// A static collider's bounds in the broadphase hold every turn about `pivot`, so turning
  /// in place touches nothing but its placement.
  bool turnBounds = false;
  bool trigger = false;
  uint64_t seenVersion = 0;
  /// The body it rides on, or null for a static collider.
  BodySlot* body = nullptr;
  /// Its own Bullet object: static colliders, and triggers riding on a body.
  std::unique_ptr<btCollisionObject> object;
  ChangeQueue* queue = nullptr;
  Vector3 center;
  Vector3 scale;
  btVector3 pivot{0, 0, 0};
  // What Bullet was built from (with the trigger flag, centre and scale above).
  ColliderShape built;
  bool builtConvex = false;
  int layer = 0;
  uint32_t layerBit = 0;
  uint32_t collisionMask = 0;

  /// The collider's object, kept to read without calls.
  SceneObject* owner = nullptr;
  /// Enable order, the stable order of query results and contact events.
  uint64_t order = 0;
  /// Position in the world's list of colliders.
  size_t index = 0;
  /// Index in the body's compound (solid colliders on a body), else -1.
  int childIndex = -1;
  /// Pose relative to the body's node (solid colliders on a body).
  btTransform local = btTransform::getIdentity();
  /// The Bullet shape and its storage.
  BuiltShape geometry;
  /// The log has said that a field of this collider was written while it was live.
  bool toldOfFieldWrite = false;
  /// Pairs the contact tracker holds with this collider.
  uint32_t contactPairs = 0;
  /// Marks the last overlap query that listed this collider.
  uint64_t queryMark = 0;
  /// The layer it is listed under in the world's roster (-1: none), and where in that list.
  int rosterLayer = -1;
  size_t rosterIndex = 0;
};

/// The collider behind a shape (colliders' shapes carry their slot as user pointer).
inline ColliderSlot* SlotOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

/// The watcher as a collider record, or null when it is something else.
inline ColliderSlot* AsColliderSlot(NodeWatcher* watcher) {
  return watcher->tag() == BulletOwner::TagOf(BulletOwner::Kind::kCollider)
             ? static_cast<ColliderSlot*>(watcher)
             : nullptr;
}

/// The Bullet object that carries the slot's shape in the world: its own object, or its body's
/// rigid body when it is part of it; null when it is in neither.
btCollisionObject* BulletObjectOf(const ColliderSlot& slot);

/// Whether the slot's collider is in the world and not on its way out.
inline bool Live(const ColliderSlot* slot) {
  return slot && slot->collider && !slot->leaving;
}

/// Where the collider's shape sits in the world: its node's placement, moved by the centre.
btTransform ColliderPose(const ColliderSlot& slot);
/// The same, from its node's placement worked out already.
btTransform ColliderPose(const ColliderSlot& slot, const btTransform& nodePose);

}  // namespace fw::detail
