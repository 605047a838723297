#pragma once
// Shows objects and their declared fields as JSON, for logs, debugging and the scene dump.

#include <string>

#include <nlohmann/json.hpp>

namespace fw {

class SceneObject;
class Component;
class DataAsset;

/// The declared fields of a component as a JSON object, in declaration order. References
/// show the name of what they point to (or null), data assets their name.
nlohmann::ordered_json DescribeFields(Component& component);
nlohmann::ordered_json DescribeFields(DataAsset& asset);
/// An object with its placement, components and (when `recursive`) its children.
nlohmann::ordered_json DescribeObject(SceneObject& object, bool recursive = true);
/// DescribeObject as indented text.
std::string PrintObject(SceneObject& object, bool recursive = true);

}  // namespace fw
