#pragma once
// A hinge: the body turns about one axis through the anchor.

#include "platform/physics/Joint.h"
#include "platform/physics/JointLimits.h"

namespace fw {

/// Holds the anchor on the connected anchor and lets the body turn only about `axis`.
class HingeJoint final : public Joint {
 public:
  FW_COMPONENT(HingeJoint)

  /// The turning axis in this node's local space.
  Vector3 axis = Vector3::Right();
  /// Whether `limits` bound the angle.
  bool useLimits = false;
  /// The angle range, in degrees from where the bodies are when the joint is built.
  JointLimits limits;

  void Fields(FieldVisitor& v) override;
};

}  // namespace fw
