#pragma once
// The physics world's record of one joint: its Bullet constraint and what it was built from.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <cstdint>
#include <memory>

#include "platform/math/Vector3.h"

namespace fw {
class Joint;
class PhysicsBody;
}  // namespace fw

namespace fw::detail {

struct BodySlot;

/// One joint in the world. Freed only between steps.
struct JointSlot {
  /// The joint; null once it left the world.
  Joint* joint = nullptr;
  /// Enable order, so that constraints join Bullet in a stable order.
  uint64_t order = 0;
  /// Queued: the constraint must be built again.
  bool dirty = false;
  /// Position in the world's list of joints.
  size_t index = 0;

  /// The constraint, in the world while it exists.
  std::unique_ptr<btTypedConstraint> constraint;
  /// The bodies the constraint joins (connected is null for the world); set while it exists.
  BodySlot* own = nullptr;
  BodySlot* connected = nullptr;

  // What the constraint was built from.
  PhysicsBody* connectedBody = nullptr;
  Vector3 anchor;
  Vector3 axis;
  Vector3 connectedAnchor;
  bool useLimits = false;
  float minLimit = 0.0f;
  float maxLimit = 0.0f;
};

}  // namespace fw::detail
