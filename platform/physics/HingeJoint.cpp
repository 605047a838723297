/*
 * Adds the hinge's axis and limits to the fields Joint lists.
 */
#include "platform/physics/HingeJoint.h"

namespace fw {

void HingeJoint::Fields(FieldVisitor& v) {
  Joint::Fields(v);
  v("axis", axis);
  v("useLimits", useLimits);
  v("limits", limits);
}

}  // namespace fw
