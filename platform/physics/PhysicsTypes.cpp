#include "platform/assets/TypeRegistry.h"

namespace fw {

/// Registers the physics components (bodies, colliders, joints).
void RegisterPhysicsTypes(TypeRegistry& /*types*/) {}

}  // namespace fw
