#pragma once
// Builds the Bullet constraints of hinge and fixed joints from their fields and the placement
// of the bodies' nodes.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <memory>

namespace fw {
class Joint;
class Node;
}  // namespace fw

namespace fw::detail {

/// The two sides of a joint; `connected` is null when the joint holds on to the world.
struct JointBodies {
  btRigidBody* own;
  const Node* ownNode;
  btRigidBody* connected;
  const Node* connectedNode;
};

/// A constraint that holds the bodies as they are placed now. An automatic connected anchor
/// is worked out and written back into the joint.
std::unique_ptr<btTypedConstraint> BuildConstraint(Joint& joint, const JointBodies& bodies);
/// Moves the anchors of a built constraint to the joint's current anchor fields.
void UpdateAnchors(Joint& joint, btTypedConstraint& constraint, const JointBodies& bodies);
/// Applies a hinge's limit fields.
void UpdateLimits(const Joint& joint, btTypedConstraint& constraint);

}  // namespace fw::detail
