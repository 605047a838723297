#include "platform/assets/TypeRegistry.h"
#include "platform/physics.h"

namespace fw {

/// Registers the physics components (bodies, colliders, joints).
void RegisterPhysicsTypes(TypeRegistry& types) {
  types.RegisterComponent<PhysicsBody>();
  types.RegisterComponent<BoxCollider>();
  types.RegisterComponent<SphereCollider>();
  types.RegisterComponent<CapsuleCollider>();
  types.RegisterComponent<MeshCollider>();
  types.RegisterComponent<HingeJoint>();
  types.RegisterComponent<FixedJoint>();
}

}  // namespace fw
