/*
 * Turns body settings and shapes into the values Bullet expects. BodySync asks for the inertia
 * when it applies a body's mass, from one shape or from a compound, and for damping and axis
 * factors whenever the lighter settings change. The functions keep no state, so they can be called
 * in any order.
 */
#include "platform/physics/bullet/BodyMath.h"

#include <algorithm>
#include <cmath>

namespace fw::detail {
namespace {

// A solid ball has 0.4 * mass * radius^2, which for radius 0.5 is 0.1 * mass. This covers a
// compound without children; a zero inertia would make Bullet treat the body as unable to turn.
btVector3 OrBall(const btVector3& inertia, btScalar mass) {
  return inertia.fuzzyZero() ? btVector3(mass * 0.1f, mass * 0.1f, mass * 0.1f) : inertia;
}

// This is the volume of the bounding box in the shape's own axes, used only as a weight: a sphere
// of radius 0.5 counts as 1, not 0.52.
btScalar VolumeOf(const btCollisionShape& shape) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 extent = max - min;
  return extent.x() * extent.y() * extent.z();
}

}  // namespace

btVector3 CompoundInertia(const btCompoundShape& compound, btScalar mass) {
  const int children = compound.getNumChildShapes();
  btScalar totalVolume = 0;
  for (int i = 0; i < children; ++i) totalVolume += VolumeOf(*compound.getChildShape(i));
  btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < children; ++i) {
    const btCollisionShape& child = *compound.getChildShape(i);
    const btTransform& pose = compound.getChildTransform(i);
    // With volumes 1 and 3, a mass of 8 splits into 2 and 6. Equal shares avoid a division by zero
    // when no child has volume.
    const btScalar share =
        totalVolume > 0 ? mass * VolumeOf(child) / totalVolume : mass / btScalar(children);
    btVector3 principal;
    child.calculateLocalInertia(share, principal);
    // Turn the child's principal moments into the body's axes, then move them to its origin.
    const btMatrix3x3& r = pose.getBasis();
    btMatrix3x3 turned = r.scaled(principal) * r.transpose();
    const btVector3& c = pose.getOrigin();
    const btScalar c2 = c.length2();
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Parallel axis theorem: a share of 2 at (3, 0, 0) adds 18 to the y and z moments and
        // nothing to x.
        turned[row][col] += share * ((row == col ? c2 : 0) - c[row] * c[col]);
      }
    }
    for (int row = 0; row < 3; ++row) sum[row] += turned[row];
  }
  // Bullet takes inertia as three moments about the body's local axes, so the diagonal is what is
  // handed on.
  return OrBall(btVector3(sum[0][0], sum[1][1], sum[2][2]), mass);
}

btVector3 ShapeInertia(const btCollisionShape& shape, btScalar mass) {
  btVector3 principal;
  shape.calculateLocalInertia(mass, principal);
  return OrBall(principal, mass);
}

btScalar DampingOfDrag(float drag) {
  // Bullet keeps (1 - damping)^dt of the speed over dt seconds. Drag 1 gives about 0.632, which
  // leaves 0.368, or exp(-1), after one second.
  return drag <= 0 ? btScalar(0) : btScalar(1) - std::exp(-drag);
}

// Bullet multiplies pushes by this per axis, and BodySync multiplies velocities by it too:
// freezing only Y gives (1, 0, 1).
btVector3 LinearFactor(Constraints constraints) {
  return {HasAll(constraints, Constraints::FreezePositionX) ? btScalar(0) : btScalar(1),
          HasAll(constraints, Constraints::FreezePositionY) ? btScalar(0) : btScalar(1),
          HasAll(constraints, Constraints::FreezePositionZ) ? btScalar(0) : btScalar(1)};
}

btVector3 AngularFactor(Constraints constraints) {
  return {HasAll(constraints, Constraints::FreezeRotationX) ? btScalar(0) : btScalar(1),
          HasAll(constraints, Constraints::FreezeRotationY) ? btScalar(0) : btScalar(1),
          HasAll(constraints, Constraints::FreezeRotationZ) ? btScalar(0) : btScalar(1)};
}

}  // namespace fw::detail
