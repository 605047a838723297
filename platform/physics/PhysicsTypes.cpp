/*
 * Puts the concrete physics components into a TypeRegistry in one call; Collider, the base that
 * the sphere type shares with others, is not registered itself.
 */
#include "platform/assets/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"

namespace fw {

/// Registers the physics components (bodies, colliders, joints).
void RegisterPhysicsTypes(TypeRegistry& types) {
  // Each call names a complete class, hence the includes above; a new physics component needs its
  // include and a line here.
  types.RegisterComponent<PhysicsBody>();
  types.RegisterComponent<BoxCollider>();
  types.RegisterComponent<SphereCollider>();
  types.RegisterComponent<CapsuleCollider>();
  types.RegisterComponent<MeshCollider>();
  types.RegisterComponent<HingeJoint>();
  types.RegisterComponent<FixedJoint>();
}

}  // namespace fw
