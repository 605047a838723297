#include "platform/physics/bullet/JointBuilder.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "platform/math/Mathf.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/bullet/BulletMath.h"

namespace fw::detail {
namespace {

btRigidBody& Other(const JointBodies& bodies) {
  return bodies.connected ? *bodies.connected : btTypedConstraint::getFixedBody();
}

btTransform OtherPose(const JointBodies& bodies) {
  return bodies.connectedNode ? NodePose(*bodies.connectedNode) : btTransform::getIdentity();
}

Vector3 OtherScale(const JointBodies& bodies) {
  return bodies.connectedNode ? bodies.connectedNode->lossyScale() : Vector3::One();
}

Vector3 DivideSafe(const Vector3& v, const Vector3& by) {
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
  return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

// The frame of a hinge in the own body: origin at the anchor, Z along the axis (Bullet's
// hinge turns about the frames' Z axes).
btTransform OwnHingeFrame(const HingeJoint& hinge, const JointBodies& bodies) {
  btVector3 axis = ToBt(hinge.axis);
  if (axis.fuzzyZero()) axis.setValue(1, 0, 0);
  axis.normalize();
  btVector3 across;
  btVector3 up;
  btPlaneSpace1(axis, across, up);
  btTransform frame;
  frame.getBasis().setValue(across.x(), up.x(), axis.x(), across.y(), up.y(), axis.y(), across.z(),
                            up.z(), axis.z());
  frame.setOrigin(ToBt(Vector3::Scale(hinge.anchor, bodies.ownNode->lossyScale())));
  return frame;
}

// The connected anchor as a point in the other body's frame (or the world), working it out
// from the own anchor when the joint configures it.
btVector3 OtherAnchor(Joint& joint, const btVector3& ownAnchorWorld, const JointBodies& bodies) {
  if (joint.autoConfigureConnectedAnchor) {
    const btVector3 local = OtherPose(bodies).invXform(ownAnchorWorld);
    joint.connectedAnchor = DivideSafe(FromBt(local), OtherScale(bodies));
    return local;
  }
  return ToBt(Vector3::Scale(joint.connectedAnchor, OtherScale(bodies)));
}

}  // namespace

std::unique_ptr<btTypedConstraint> BuildConstraint(Joint& joint, const JointBodies& bodies) {
  const btTransform ownPose = NodePose(*bodies.ownNode);
  const btTransform otherPose = OtherPose(bodies);
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    const btTransform ownFrame = OwnHingeFrame(*hinge, bodies);
    const btTransform world = ownPose * ownFrame;
    // The other frame takes the current relative turn as angle zero.
    btTransform otherFrame(otherPose.getBasis().transpose() * world.getBasis(),
                           OtherAnchor(joint, world.getOrigin(), bodies));
    auto constraint =
        std::make_unique<btHingeConstraint>(*bodies.own, Other(bodies), ownFrame, otherFrame);
    UpdateLimits(joint, *constraint);
    return constraint;
  }
  const btTransform otherFrame = otherPose.inverse() * ownPose;
  return std::make_unique<btFixedConstraint>(*bodies.own, Other(bodies), btTransform::getIdentity(),
                                             otherFrame);
}

void UpdateAnchors(Joint& joint, btTypedConstraint& constraint, const JointBodies& bodies) {
  auto* hinge = dynamic_cast<HingeJoint*>(&joint);
  if (!hinge) return;  // a fixed joint keeps the placement it was built with
  auto& built = static_cast<btHingeConstraint&>(constraint);
  btTransform ownFrame = built.getAFrame();
  ownFrame.setOrigin(ToBt(Vector3::Scale(hinge->anchor, bodies.ownNode->lossyScale())));
  const btVector3 ownAnchorWorld = NodePose(*bodies.ownNode) * ownFrame.getOrigin();
  btTransform otherFrame = built.getBFrame();
  otherFrame.setOrigin(OtherAnchor(joint, ownAnchorWorld, bodies));
  built.setFrames(ownFrame, otherFrame);
}

void UpdateLimits(const Joint& joint, btTypedConstraint& constraint) {
  const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
  if (!hinge) return;
  auto& built = static_cast<btHingeConstraint&>(constraint);
  if (hinge->useLimits) {
    built.setLimit(hinge->limits.min * mathf::kDeg2Rad, hinge->limits.max * mathf::kDeg2Rad);
  } else {
    built.setLimit(1, -1);  // a lower bound above the upper one means no limit
  }
}

}  // namespace fw::detail
