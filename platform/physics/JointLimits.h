#pragma once
// Angle limits of a hinge.

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// The range a hinge may turn through, in degrees about its axis from where the bodies were
/// when the joint was built. The bounce values are kept for designers and read by nothing yet.
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
  float bounciness = 0.0f;
  float bounceMinVelocity = 0.2f;
  float contactDistance = 0.0f;

  void Fields(FieldVisitor& v) {
    v("min", min);
    v("max", max);
    v("bounciness", bounciness);
    v("bounceMinVelocity", bounceMinVelocity);
    v("contactDistance", contactDistance);
  }
};

}  // namespace fw
