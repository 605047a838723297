#include "platform/assets/TypeRegistry.h"

namespace fw {

/// Registers the rendering components and data assets.
void RegisterRenderTypes(TypeRegistry& /*types*/) {}

}  // namespace fw
