/*
 * Looks up named factories and methods in maps. A factory that is found is called at once, so each
 * create request runs it again, and an unknown name gives null, an empty function or false,
 * leaving the error report to the caller.
 */
#include "platform/assets/TypeRegistry.h"

namespace fw {

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second();
}

std::shared_ptr<DataAsset> TypeRegistry::CreateDataAsset(std::string_view name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : it->second();
}

std::function<void(Component&)> TypeRegistry::FindMethod(std::string_view typeName,
                                                         std::string_view method) const {
  // Type and method share one key joined by a dot: "Door" and "Open" look up "Door.Open".
  auto it = methods_.find(std::string(typeName) + "." + std::string(method));
  return it == methods_.end() ? nullptr : it->second;
}

bool TypeRegistry::HasComponent(std::string_view name) const {
  return components_.find(name) != components_.end();
}

std::vector<std::string> TypeRegistry::componentNames() const {
  std::vector<std::string> names;
  for (const auto& entry : components_) names.push_back(entry.first);
  return names;
}

}  // namespace fw
