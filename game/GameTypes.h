#pragma once

namespace fw {
class TypeRegistry;
}

namespace game {

/// Registers every game component, data asset and bindable method for scene files.
void RegisterGameTypes(fw::TypeRegistry& types);

}  // namespace game
