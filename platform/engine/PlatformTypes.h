#pragma once

namespace fw {

class TypeRegistry;

/// Registers every component and data-asset class of the engine layer.
void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace fw
