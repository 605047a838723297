#include "platform/engine/PlatformTypes.h"

#include "platform/assets/TypeRegistry.h"

namespace fw {

void RegisterPlatformTypes(TypeRegistry& /*types*/) {}

}  // namespace fw
