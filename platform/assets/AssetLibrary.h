#pragma once
// Scenes, templates and data assets by name, from the assets folder:
//   <folder>/scenes/<name>.json     a scene
//   <folder>/templates/<name>.json  a template: an object tree with one root, cloned at run time
//   <folder>/data/<name>.json       a data asset: {"type": "<class>", "fields": {...}}
// Templates and data assets are loaded once and live as long as the library, so they survive
// scene loads. Assets built in code can be added under a name too.

#include <map>
#include <memory>
#include <set>
#include <string>

namespace fw {

class Scene;
class SceneContext;
class TypeRegistry;
struct ProjectSettings;
class SceneObject;
class DataAsset;

/// Finds, loads and caches the project's data files.
class AssetLibrary {
 public:
  /// Reads `folder` with the classes of `types` and the names of `settings`; scenes and templates
  /// are built for `context` (none: scenes that only hold objects).
  AssetLibrary(std::string folder, const TypeRegistry& types, const ProjectSettings& settings,
               SceneContext* context);
  ~AssetLibrary();

  const std::string& folder() const { return folder_; }

  /// Builds the named scene, dormant, with every reference resolved; nullptr and an error
  /// naming the file, the JSON path and what was expected when the file is bad.
  std::unique_ptr<Scene> BuildScene(const std::string& name, std::string* error);
  /// The root object of the named template, loaded on first use; nullptr and an error if bad.
  SceneObject* LoadTemplate(const std::string& name, std::string* error);
  /// The named data asset, loaded on first use; nullptr and an error if bad.
  std::shared_ptr<DataAsset> LoadDataAsset(const std::string& name, std::string* error);

  /// Makes a template built in code available under `name`; its first root object is the root.
  void AddTemplate(const std::string& name, std::unique_ptr<Scene> objects);
  void AddDataAsset(const std::string& name, std::shared_ptr<DataAsset> asset);
  /// The name a template root was registered or loaded under, or empty.
  std::string TemplateNameOf(const SceneObject& root) const;

  /// Whether `name` is a safe asset name: letters, digits, '_', '-', ' ', '.', and '/' between
  /// folder names, never "..".
  static bool IsValidName(const std::string& name);

 private:
  std::string PathOf(const char* kind, const std::string& name) const;

  std::string folder_;
  const TypeRegistry& types_;
  const ProjectSettings& settings_;
  SceneContext* context_;
  std::map<std::string, std::unique_ptr<Scene>> templates_;
  std::map<std::string, std::shared_ptr<DataAsset>> dataAssets_;
  std::set<std::string>
      loading_;  // "<kind>/<name>" being loaded, to catch a file that contains itself
};

}  // namespace fw
