#include "platform/assets/TypeRegistry.h"

namespace fw {

/// Registers the UI canvas components.
void RegisterUiTypes(TypeRegistry& /*types*/) {}

}  // namespace fw
