#include "platform/engine/PlatformTypes.h"

#include "platform/assets/TypeRegistry.h"

namespace fw {

// Each module registers its own classes in a file of its own.
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);

void RegisterPlatformTypes(TypeRegistry& types) {
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
  RegisterUiTypes(types);
}

}  // namespace fw
