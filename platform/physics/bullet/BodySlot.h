#pragma once
// The physics world's record of one body: its Bullet rigid body with the compound of its solid
// colliders, the settings it was built with, and the moves queued for the next step.

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/Constraints.h"
#include "platform/physics/bullet/BulletOwner.h"

namespace fw {
class Node;
class PhysicsBody;
}  // namespace fw

namespace fw::detail {

struct ColliderSlot;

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
struct BodySlot : BulletOwner {
  BodySlot() : BulletOwner(Kind::kBody) {}

  /// The body; null once it left the world.
  PhysicsBody* body = nullptr;
  /// The body's node, kept to sync without calls.
  Node* node = nullptr;
  /// Compound, mass or filter must be rebuilt at the next flush.
  bool dirty = true;

  /// The solid colliders as placed on the body (also gives the inertia).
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
  BodySettings applied;
  /// Principal moments of inertia for the applied mass.
  btVector3 inertia{0, 0, 0};
  /// The node version this body last synced with.
  uint64_t syncedVersion = 0;
  /// Depth of the node in its hierarchy: parents are written back before children.
  int depth = 0;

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

}  // namespace fw::detail
