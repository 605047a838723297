#pragma once
// A fixed joint: welds the body to the connected body (or to the world).

#include "platform/physics/Joint.h"

namespace fw {

/// Keeps the two bodies in the placement they had when the joint was built.
class FixedJoint final : public Joint {
 public:
  FW_COMPONENT(FixedJoint)
};

}  // namespace fw
