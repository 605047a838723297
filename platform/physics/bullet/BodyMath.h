#pragma once
// The numbers a body hands to Bullet: inertia of a compound, damping of a drag, axis factors
// of constraints.

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/Constraints.h"

namespace fw::detail {

/// Principal moments of inertia about the body's origin of `mass` spread over the children
/// of `compound` by their volume; a compound without volume gives a ball of radius 0.5.
btVector3 CompoundInertia(const btCompoundShape& compound, btScalar mass);
/// The same for one shape at the body's origin.
btVector3 ShapeInertia(const btCollisionShape& shape, btScalar mass);
/// Bullet's damping fraction for a drag per second: speed falls by exp(-drag) per second.
btScalar DampingOfDrag(float drag);
/// 1 on the axes a body may move along, 0 on the frozen ones.
btVector3 LinearFactor(Constraints constraints);
/// 1 on the axes a body may turn about, 0 on the frozen ones.
btVector3 AngularFactor(Constraints constraints);

}  // namespace fw::detail
