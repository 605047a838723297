#pragma once
// Test helper: compares two rotations by what they do to the three axes, so that a check does
// not lean on the quaternion code under test.

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw::testing_support {

/// Succeeds when `a` and `b` move each axis to within `tolerance` of the same place.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float tolerance = 1e-4f) {
  for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
    const float distance = Vector3::Distance(a * axis, b * axis);
    if (!(distance <= tolerance)) {
      return ::testing::AssertionFailure()
             << a << " and " << b << " send " << axis << " to " << a * axis << " and " << b * axis;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace fw::testing_support
