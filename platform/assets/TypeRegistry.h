#pragma once
// Component and data-asset classes by the names scene files use.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/DataAsset.h"
#include "platform/scene/Component.h"

namespace fw {

/// Factories of the classes that data files may name.
class TypeRegistry {
 public:
  template <class T>
  void RegisterComponent() {
    components_[std::string(T::kTypeName)] = [] {
      return std::unique_ptr<Component>(std::make_unique<T>());
    };
  }
  template <class T>
  void RegisterDataAsset() {
    assets_[std::string(T::kTypeName)] = [] {
      return std::shared_ptr<DataAsset>(std::make_shared<T>());
    };
  }

  /// Makes a method without arguments callable by name from data (a button's click, say):
  ///   types.RegisterMethod<LevelFailedPanel>("OnBattleButton", &LevelFailedPanel::OnBattleButton);
  template <class T>
  void RegisterMethod(std::string name, void (T::*method)()) {
    methods_[std::string(T::kTypeName) + "." + name] = [method](Component& c) {
      (static_cast<T&>(c).*method)();
    };
  }
  /// The named method of a component's type (or, failing that, of nothing), or an empty
  /// function. The component must be of the type the method was registered for.
  std::function<void(Component&)> FindMethod(std::string_view typeName,
                                             std::string_view method) const;

  /// A new component of the named type, or nullptr when the name is unknown.
  std::unique_ptr<Component> CreateComponent(std::string_view name) const;
  std::shared_ptr<DataAsset> CreateDataAsset(std::string_view name) const;
  bool HasComponent(std::string_view name) const;
  /// The registered component names, sorted (for error messages and --help).
  std::vector<std::string> componentNames() const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> components_;
  std::map<std::string, std::function<std::shared_ptr<DataAsset>()>, std::less<>> assets_;
  std::map<std::string, std::function<void(Component&)>, std::less<>> methods_;
};

}  // namespace fw
