#pragma once
// Builds the objects of a scene or template file into a dormant scene.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace fw {

class Scene;
class AssetLibrary;
class TypeRegistry;
struct ProjectSettings;

/// Reads `document` (the parsed `file`) into `scene`; false and the first error otherwise.
/// The scene is only to be kept when this succeeds.
bool ReadSceneFile(const nlohmann::json& document, const std::string& file, Scene& scene,
                   const TypeRegistry& types, const ProjectSettings& settings, AssetLibrary* assets,
                   std::string* error);

}  // namespace fw
