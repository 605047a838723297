/*
 * Turns named JSON files below one folder into scenes, templates and data assets. A load checks
 * the name, reads the file and fills the objects; a failed one returns null and explains itself in
 * `error` if the caller passed one. Scenes are built afresh for each call and belong to the
 * caller, while templates and data assets are cached by name and shared. Loads can nest, so
 * loading_ holds the names in progress and a cycle ends in an error instead of endless recursion.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/assets/ProjectSettings.h"
#include "platform/assets/SceneFileReader.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/fields/DataAsset.h"
#include "platform/fields/JsonErrors.h"
#include "platform/fields/JsonFieldReader.h"
#include "platform/fields/JsonFile.h"
#include "platform/scene/Scene.h"

namespace fw {
namespace {

// Clears a name from the loading set on every way out.
class LoadingGuard {
 public:
  // The caller must have checked that the name is absent: the destructor erases it even if an
  // outer load had put it there.
  LoadingGuard(std::set<std::string>& loading, std::string name)
      : loading_(loading), name_(std::move(name)) {
    loading_.insert(name_);
  }
  ~LoadingGuard() { loading_.erase(name_); }
  LoadingGuard(const LoadingGuard&) = delete;
  LoadingGuard& operator=(const LoadingGuard&) = delete;

 private:
  std::set<std::string>& loading_;
  std::string name_;
};

}  // namespace

AssetLibrary::AssetLibrary(std::string folder, const TypeRegistry& types,
                           const ProjectSettings& settings, SceneContext* context)
    : folder_(std::move(folder)), types_(types), settings_(settings), context_(context) {}

AssetLibrary::~AssetLibrary() = default;

// Accepts segments joined by single slashes: "forest/boss 1" passes, while "a//b", "../a" and
// "a\b" fail. PathOf pastes the name into a path unchecked, so the loaders call this first.
bool AssetLibrary::IsValidName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  size_t segmentStart = 0;
  // Runs one step past the end so that the last segment is checked like the others: in "a/.." the
  // step at i = 4 closes ".." and rejects it.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '/') {
      const std::string_view segment(name.data() + segmentStart, i - segmentStart);
      if (segment.empty() || segment == "." || segment == "..") return false;
      segmentStart = i + 1;
      continue;
    }
    const char c = name[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == ' ' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string AssetLibrary::PathOf(const char* kind, const std::string& name) const {
  return folder_ + "/" + kind + "/" + name + ".json";
}

std::unique_ptr<Scene> AssetLibrary::BuildScene(const std::string& name, std::string* error) {
  if (!IsValidName(name)) {
    if (error) *error = "scene name \"" + name + "\" is not a valid asset name";
    return nullptr;
  }
  const std::string path = PathOf("scenes", name);
  auto document = ReadJsonFile(path, error);
  if (!document) return nullptr;
  // Owned locally until the reading succeeds, so a half-filled scene is destroyed on failure.
  auto scene = std::make_unique<Scene>(name, context_);
  if (!ReadSceneFile(*document, path, *scene, types_, settings_, this, error)) {
    return nullptr;
  }
  return scene;
}

SceneObject* AssetLibrary::LoadTemplate(const std::string& name, std::string* error) {
  // The cache comes before the name check, so a template added in code is found even under a name
  // that no file could have.
  if (auto it = templates_.find(name); it != templates_.end()) {
    auto roots = it->second->roots();
    return roots.empty() ? nullptr : roots.front();
  }
  if (!IsValidName(name)) {
    if (error) *error = "template name \"" + name + "\" is not a valid asset name";
    return nullptr;
  }
  const std::string path = PathOf("templates", name);
  // The kind is part of the key because both kinds share one loading set: a data asset "boss" may
  // name a template "boss" without looking like a cycle.
  const std::string key = "templates/" + name;
  if (loading_.count(key)) {
    if (error) *error = path + ": the template contains itself";
    return nullptr;
  }
  LoadingGuard guard(loading_, key);
  auto document = ReadJsonFile(path, error);
  if (!document) return nullptr;
  // A template never runs; it has the context only so that its components can reach the
  // engine's types while their fields are checked.
  auto objects = std::make_unique<Scene>(name, context_);
  if (!ReadSceneFile(*document, path, *objects, types_, settings_, this, error)) {
    return nullptr;
  }
  if (objects->roots().size() != 1) {
    if (error)
      *error = path + ": $.objects: expected exactly one object without a parent (the root)";
    return nullptr;
  }
  SceneObject* root = objects->roots().front();
  // Stored only after every check, so a failed load can be tried again. Moving the pointer leaves
  // the scene where it is, and `root` stays valid as long as this entry does.
  templates_[name] = std::move(objects);
  return root;
}

// All callers of one name share a single instance, so a change made through one pointer shows
// through the others.
std::shared_ptr<DataAsset> AssetLibrary::LoadDataAsset(const std::string& name,
                                                       std::string* error) {
  if (auto it = dataAssets_.find(name); it != dataAssets_.end()) return it->second;
  if (!IsValidName(name)) {
    if (error) *error = "data asset name \"" + name + "\" is not a valid asset name";
    return nullptr;
  }
  const std::string path = PathOf("data", name);
  const std::string key = "data/" + name;
  if (loading_.count(key)) {
    if (error) *error = path + ": the data asset refers to itself";
    return nullptr;
  }
  LoadingGuard guard(loading_, key);
  auto document = ReadJsonFile(path, error);
  if (!document) return nullptr;
  JsonErrors errors(path);
  if (!document->is_object() || !document->contains("type") || !(*document)["type"].is_string()) {
    errors.Add("$", "an object {\"type\": class name, \"fields\": {...}}");
  }
  std::shared_ptr<DataAsset> asset;
  // From here `type` is known to be a string. Stray keys and an unregistered type are collected
  // together, so one message can report both.
  if (errors.empty()) {
    for (const auto& [key, value] : document->items()) {
      if (key != "type" && key != "fields") errors.Add("$." + key, "only type and fields");
    }
    const std::string type = (*document)["type"].get<std::string>();
    asset = types_.CreateDataAsset(type);
    if (!asset) errors.Add("$.type", "a registered data-asset type, got \"" + type + "\"");
  }
  if (errors.empty() && document->contains("fields")) {
    // Template references are gathered while the fields are read and resolved afterwards; other
    // data assets are loaded at once through the callback below.
    std::vector<PendingReference> references;
    FieldReadContext context{
        errors, [this](std::string_view layer) { return settings_.NameToLayer(layer); },
        [this](const std::string& asset, std::string* problem) {
          return LoadDataAsset(asset, problem);
        },
        references};
    JsonFieldReader reader((*document)["fields"], "$.fields", context);
    asset->Fields(reader);
    reader.ReportUnused(asset->TypeName());
    // Data assets may name templates only; there are no objects of their own to refer to.
    for (const PendingReference& r : references) {
      // One bad reference fails the whole asset, so no further templates are loaded for it.
      if (!errors.empty()) break;
      // {"template": "Coin"} passes for an object field; a second key beside it, or a field of
      // another kind, does not.
      if (!r.value.is_object() || !r.value.contains("template") || r.value.size() != 1 ||
          !r.value["template"].is_string() || r.target->kind != ReferenceTarget::Kind::kObject) {
        errors.Add(r.path, "{\"template\": name} or null");
        continue;
      }
      std::string problem;
      SceneObject* root = LoadTemplate(r.value["template"].get<std::string>(), &problem);
      if (!root) {
        errors.AddRaw(r.path, problem);
      } else {
        *r.slot = root->handleId();
      }
    }
  }
  if (!errors.empty()) {
    if (error) *error = errors.message();
    return nullptr;
  }
  asset->SetAssetName(name);
  // Cached last, so an asset with errors is never handed out; assets and templates it loaded on
  // the way stay cached.
  dataAssets_[name] = asset;
  return asset;
}

// Replaces a template of the same name and destroys its scene, so root pointers handed out for it
// earlier become invalid.
void AssetLibrary::AddTemplate(const std::string& name, std::unique_ptr<Scene> objects) {
  templates_[name] = std::move(objects);
}

// `asset` must not be null. A replaced asset lives on for those who still hold it.
void AssetLibrary::AddDataAsset(const std::string& name, std::shared_ptr<DataAsset> asset) {
  asset->SetAssetName(name);
  dataAssets_[name] = std::move(asset);
}

// Compares scenes, not roots, so any object inside a template's scene yields its name; an object
// from elsewhere gives an empty string.
std::string AssetLibrary::TemplateNameOf(const SceneObject& root) const {
  for (const auto& [name, objects] : templates_) {
    if (&root.scene() == objects.get()) return name;
  }
  return {};
}

}  // namespace fw
