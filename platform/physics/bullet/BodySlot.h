#pragma once
// The physics world's record of one body: its Bullet rigid body with the shapes of its solid
// colliders, the settings it was built with, and the moves queued for the next step. It
// watches the body's node, so a node moved by code reaches Bullet without anyone polling.

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/Constraints.h"
#include "platform/physics/bullet/BulletOwner.h"
#include "platform/scene/NodeWatcher.h"

namespace fw {
class Node;
class PhysicsBody;
}  // namespace fw

namespace fw::detail {

struct ChangeQueue;
struct ColliderSlot;
struct JointSlot;

/// The settings of a body as last handed to Bullet.
struct BodySettings {
  float mass = 0.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = false;
  bool kinematic = false;
  bool continuousCollision = false;
  Constraints constraints = Constraints::None;
  int layer = 0;
};

/// One body in the world. Freed only between steps, after nothing refers to it.
struct BodySlot final : BulletOwner, NodeWatcher {
  BodySlot() : BulletOwner(Kind::kBody), NodeWatcher(TagOf(Kind::kBody)) {}

  /// Queues the body in `queue`: a move to follow, or a rebuild for a new layer.
  void NodeChanged(Node& changed, NodeChange change) override;

  /// The body; null once it left the world.
  PhysicsBody* body = nullptr;
  /// The body's node, kept to sync without calls.
  Node* node = nullptr;
  ChangeQueue* queue = nullptr;
  /// Enable order, so that rebuilds add bodies to Bullet in a stable order.
  uint64_t order = 0;
  /// Queued to be built again (shape, mass or filter).
  bool dirty = false;
  /// Queued: its node moved.
  bool moved = false;
  /// Its node or an ancestor got a new parent: count the bodies above it again.
  bool depthStale = false;
  /// Its placement or speed went beyond what floats hold: out of Bullet until its node is
  /// placed again.
  bool outOfRange = false;
  /// Position in the world's list of bodies.
  size_t index = 0;

  /// The solid colliders as placed on the body, when they are more than one or off the origin.
  std::unique_ptr<btCompoundShape> compound;
  /// The one collider whose shape the rigid body uses as it is, when the body has a single
  /// solid collider at its origin: Bullet sweeps fast motion of convex shapes only, so small
  /// projectiles need this.
  ColliderSlot* single = nullptr;
  std::unique_ptr<btRigidBody> rigid;
  bool inWorld = false;
  /// Colliders riding on this body (solid ones in the compound, triggers with objects of
  /// their own).
  std::vector<ColliderSlot*> colliders;
  /// Joints whose constraint holds this body.
  std::vector<JointSlot*> joints;
  BodySettings applied;
  /// Principal moments of inertia for the applied mass.
  btVector3 inertia{0, 0, 0};
  /// The node version this body last synced with.
  uint64_t syncedVersion = 0;
  /// Bodies on the nodes above this one: parents are written back before children.
  int bodiesAbove = 0;

  // Moves queued by MovePosition / MoveRotation for the next step.
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vector3 movePosition;
  Quaternion moveRotation;
  /// A queued move was applied this step, so even a kinematic body writes its node back.
  bool movedThisStep = false;

  // Impulses and velocity changes given since the last step, applied just before the next one,
  // so a velocity set later in the same physics callback does not erase them.
  btVector3 queuedImpulse{0, 0, 0};
  btVector3 queuedVelocityChange{0, 0, 0};
  btVector3 queuedTorqueImpulse{0, 0, 0};
  btVector3 queuedSpinChange{0, 0, 0};
  bool hasQueuedPush = false;

  /// Velocity before the last step, for the relative velocity of collisions.
  btVector3 velocityBeforeStep{0, 0, 0};
};

/// Whether the slot's body is in the world.
inline bool Live(const BodySlot* slot) {
  return slot && slot->body;
}

/// The watcher as a body record, or null when it is something else.
inline BodySlot* AsBodySlot(NodeWatcher* watcher) {
  return watcher->tag() == BulletOwner::TagOf(BulletOwner::Kind::kBody)
             ? static_cast<BodySlot*>(watcher)
             : nullptr;
}

/// The live body on `node` itself, or null.
BodySlot* BodyOn(const Node& node);
/// The live body on `node` or its nearest ancestor with one, or null.
BodySlot* BodyAbove(const Node& node);

}  // namespace fw::detail
