/*
 * Builds a scene's objects from a parsed scene or template file in passes: create all objects,
 * link parents, apply properties and components, resolve references, then let the components
 * finish and validate. Each pass relies on the one before, since a parent or reference may name an
 * object that comes later in the file. The passes share one error list, and work stops once it is
 * not empty. Objects are found by the file's ids, and reference fields wait in a queue that the
 * component pass fills and the next one empties into handle ids. A failed read can leave the scene
 * half built.
 */
#include "platform/assets/SceneFileReader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ProjectSettings.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/fields/JsonFieldReader.h"
#include "platform/scene/Scene.h"

namespace fw {
namespace {

using nlohmann::json;

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys) {
    if (key == k) return true;
  }
  return false;
}

// Without a library this returns an empty function, so code that uses the lookup has to test it
// first. Otherwise the function keeps the raw pointer, and the library must outlive it.
DataAssetLookup DataAssetsOf(AssetLibrary* assets) {
  if (!assets) return {};
  return [assets](const std::string& name, std::string* error) {
    return assets->LoadDataAsset(name, error);
  };
}

// Holds the state of reading one file into one scene. It must not be copied or reused: context_
// refers to this object's own errors_ and references_, and ids and errors are not cleared between
// builds.
class SceneFileBuilder {
 public:
  SceneFileBuilder(const std::string& file, Scene& scene, const TypeRegistry& types,
                   const ProjectSettings& settings, AssetLibrary* assets)
      : errors_(file),
        scene_(scene),
        types_(types),
        settings_(settings),
        assets_(assets),
        context_{errors_, [&settings](std::string_view name) { return settings.NameToLayer(name); },
                 DataAssetsOf(assets), references_} {}

  // Writes to error only on failure and only if the caller passed a string; the return value alone
  // tells whether the read succeeded.
  bool Build(const json& document, std::string* error) {
    Read(document);
    if (!errors_.empty() && error) *error = errors_.message();
    return errors_.empty();
  }

 private:
  // One object of the file between passes. The object pointer leads into the parsed document and
  // built is not owned here, so both document and scene must outlive the entries.
  struct Entry {
    const json* object;
    std::string path;
    SceneObject* built;
    bool isInstance;
  };

  void Read(const json& document) {
    if (!document.is_object() || !document.contains("objects")) {
      errors_.Add("$", "an object with an \"objects\" array");
      return;
    }
    for (const auto& [key, value] : document.items()) {
      if (key != "objects") errors_.Add("$." + key, "only \"objects\" at the top level");
    }
    const json& objects = document["objects"];
    if (!objects.is_array()) {
      errors_.Add("$.objects", "an array of objects, got " + std::string(objects.type_name()));
      return;
    }
    // Creating, linking and filling are separate loops so that file order does not matter:
    // objects[0] may name the id of objects[5] as its parent, which works because byId_ is
    // complete before the first link.
    std::vector<Entry> entries;
    for (size_t i = 0; i < objects.size() && errors_.empty(); ++i) {
      CreateObject(objects[i], "$.objects[" + std::to_string(i) + "]", entries);
    }
    for (Entry& e : entries) {
      if (errors_.empty()) Parent(e);
    }
    for (Entry& e : entries) {
      if (errors_.empty()) ApplyProperties(*e.object, e.path, *e.built, e.isInstance);
    }
    // Runs after all components exist, because a reference may ask for a component that a later
    // object of the file attaches.
    if (errors_.empty()) ResolveReferences();
    if (!errors_.empty()) return;
    // Two loops, so that FieldsLoaded has run on every listed component before the first one is
    // validated. Both come after the references are resolved, so the handles are already filled
    // in.
    for (const auto& entry : components_) entry.first->FieldsLoaded();
    for (const auto& [component, path] : components_) {
      if (!errors_.empty()) return;
      const std::string problem = component->ValidateFields();
      if (!problem.empty()) errors_.AddRaw(path, problem);
    }
  }

  // Checks the keys and the id, then creates the object or template instance and records it under
  // its id. Properties are left for ApplyProperties, but the keys are checked here, so a
  // misspelled one is reported before anything is created for this entry.
  void CreateObject(const json& o, const std::string& path, std::vector<Entry>& entries) {
    if (!o.is_object()) {
      errors_.Add(path, "an object description, got " + std::string(o.type_name()));
      return;
    }
    for (const auto& [key, value] : o.items()) {
      if (!OneOf(key, {"id", "name", "tag", "layer", "active", "parent", "position", "rotation",
                       "scale", "components", "template", "children"})) {
        errors_.Add(path + "." + key,
                    "one of id, name, tag, layer, active, parent, position, rotation, scale, "
                    "components, template, children");
        return;
      }
    }
    auto id = o.find("id");
    if (id == o.end() || !id->is_number_integer()) {
      errors_.Add(path + ".id", "a whole-number id unique in this file");
      return;
    }
    const int64_t key = id->get<int64_t>();
    if (byId_.count(key)) {
      errors_.Add(path + ".id", "an id unique in this file (" + std::to_string(key) + " is taken)");
      return;
    }
    SceneObject* built = nullptr;
    const bool isInstance = o.contains("template");
    if (isInstance) {
      const json& name = o["template"];
      if (!name.is_string()) {
        errors_.Add(path + ".template", "the name of a template");
        return;
      }
      if (!assets_) {
        errors_.AddRaw(path + ".template", "templates can not be used here");
        return;
      }
      std::string problem;
      SceneObject* root = assets_->LoadTemplate(name.get<std::string>(), &problem);
      if (!root) {
        // The problem text is the library's own finished message rather than a phrase for what was
        // expected, so it goes in through AddRaw.
        errors_.AddRaw(path + ".template", problem);
        return;
      }
      // The loaded root stays in the library for other uses. The overrides of this entry are later
      // applied to the new instance.
      built = &scene_.Instantiate(*root);
    } else {
      if (o.contains("children")) {
        errors_.Add(path + ".children", "overrides of children only on template instances");
        return;
      }
      // The name "Object" remains unless the entry has a "name" of its own.
      built = &scene_.CreateObject("Object");
    }
    byId_[key] = built;
    entries.push_back({&o, path, built, isInstance});
  }

  // An absent or null parent leaves the object where it was created.
  void Parent(const Entry& e) {
    auto parent = e.object->find("parent");
    if (parent == e.object->end() || parent->is_null()) return;
    const std::string path = e.path + ".parent";
    if (!parent->is_number_integer() || !byId_.count(parent->get<int64_t>())) {
      errors_.Add(path, "the id of another object of this file");
      return;
    }
    // The lookup can not insert a null entry, because the test above made sure that the id is
    // present.
    Node& parentNode = byId_[parent->get<int64_t>()]->node();
    // Links are made one at a time, so a loop is caught at the entry that would close it. If 1
    // names 2 as its parent and 2 names 1, object 1 goes under 2 first, and then 2 is refused
    // because 1 is already below it.
    if (parentNode.IsChildOf(e.built->node())) {
      errors_.Add(path, "a parent that is not the object itself or one of its descendants");
      return;
    }
    e.built->node().SetParent(&parentNode, false);
  }

  // Serves both the entries of the file and the child overrides of an instance. The JSON library
  // keeps an object's members sorted by key, so they are applied in that order and not as written:
  // "active" comes before "children", and that before "components". Stops at the first error.
  void ApplyProperties(const json& o, const std::string& path, SceneObject& object,
                       bool isInstance) {
    for (const auto& [key, value] : o.items()) {
      const std::string at = path + "." + key;
      if (key == "name") {
        if (!value.is_string()) {
          errors_.Add(at, "a string");
        } else {
          object.SetName(value.get<std::string>());
        }
      } else if (key == "tag") {
        if (!value.is_string() || !settings_.HasTag(value.get<std::string>())) {
          errors_.Add(at, "a tag of the project settings");
        } else {
          object.SetTag(value.get<std::string>());
        }
      } else if (key == "layer") {
        // Compared as the file's own 64-bit number, so nothing out of range wraps into range.
        const int64_t layer = value.is_string() ? settings_.NameToLayer(value.get<std::string>())
                              : value.is_number_unsigned()
                                  ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(),
                                                                            uint64_t{kLayerCount}))
                              : value.is_number_integer() ? value.get<int64_t>()
                                                          : -1;
        // One test covers all bad input: an unknown layer name gives -1, as does a value of
        // another kind such as 2.5 or true, and a huge unsigned number was capped at 32.
        if (layer < 0 || layer >= kLayerCount) {
          errors_.Add(at, "a layer name of the project settings or a layer number 0..31");
        } else {
          object.SetLayer(static_cast<int>(layer));
        }
      } else if (key == "active") {
        if (!value.is_boolean()) {
          errors_.Add(at, "true or false");
        } else {
          object.SetActive(value.get<bool>());
        }
      } else if (key == "position") {
        Vector3 p;
        if (ReadJsonValue(value, at, &p, context_)) object.node().SetLocalPosition(p);
      } else if (key == "rotation") {
        Quaternion r;
        if (ReadJsonValue(value, at, &r, context_)) object.node().SetLocalRotation(r);
      } else if (key == "scale") {
        Vector3 s;
        float uniform = 0;
        // A single number scales all three axes alike, so 2 means {2, 2, 2}; anything else is read
        // as a vector.
        if (value.is_number()) {
          if (ReadJsonValue(value, at, &uniform, context_)) {
            object.node().SetLocalScale({uniform, uniform, uniform});
          }
        } else if (ReadJsonValue(value, at, &s, context_)) {
          object.node().SetLocalScale(s);
        }
      } else if (key == "components") {
        ReadComponents(value, at, object, isInstance);
      } else if (key == "children") {
        ReadChildOverrides(value, at, object);
      } else if (!OneOf(key, {"id", "parent", "template"})) {
        // Only a child override can get here, since CreateObject has already checked the keys of a
        // file entry. The id, parent and template keys pass without an error because earlier
        // passes used them.
        errors_.Add(at, "one of name, tag, layer, active, position, rotation, scale, components");
      }
      if (!errors_.empty()) return;
    }
  }

  // Applies overrides to objects below an instance's root, found by their path of child names. It
  // calls ApplyProperties again, but "children" is refused inside an override, so this goes one
  // level deep and a deeper object is reached by a longer path.
  void ReadChildOverrides(const json& children, const std::string& path, SceneObject& root) {
    if (!children.is_object()) {
      errors_.Add(path, "an object from child path to overrides");
      return;
    }
    for (const auto& [childPath, overrides] : children.items()) {
      const std::string at = path + "." + childPath;
      Node* child = root.node().Find(childPath);
      if (!child) {
        errors_.Add(at, "a path of child names inside the template");
        return;
      }
      if (!overrides.is_object()) {
        errors_.Add(at, "an object of overrides");
        return;
      }
      for (const auto& [key, value] : overrides.items()) {
        // ApplyProperties would silently ignore id, parent and template, so they are refused here.
        if (OneOf(key, {"id", "parent", "template", "children"})) {
          errors_.Add(at + "." + key, "name, tag, layer, active, placement or components");
          return;
        }
      }
      // Passing true makes component entries look for the template's own component before adding
      // one.
      ApplyProperties(overrides, at, child->object(), true);
      if (!errors_.empty()) return;
    }
  }

  // Adds or overrides components in list order. On an ordinary object each entry creates a new
  // component, so two entries of one type give two components.
  void ReadComponents(const json& list, const std::string& path, SceneObject& object,
                      bool isInstance) {
    if (!list.is_array()) {
      errors_.Add(path, "an array of components");
      return;
    }
    for (size_t i = 0; i < list.size() && errors_.empty(); ++i) {
      const std::string at = path + "[" + std::to_string(i) + "]";
      const json& c = list[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        errors_.Add(at, "a component {\"type\": name, \"enabled\": bool, \"fields\": {...}}");
        return;
      }
      for (const auto& [key, value] : c.items()) {
        if (!OneOf(key, {"type", "enabled", "fields"})) {
          errors_.Add(at + "." + key, "one of type, enabled, fields");
          return;
        }
      }
      const std::string type = c["type"].get<std::string>();
      // An instance overrides the template's component of that type, or adds one.
      Component* component = isInstance ? object.FindComponentByTypeName(type) : nullptr;
      if (!component) {
        std::unique_ptr<Component> created = types_.CreateComponent(type);
        if (!created) {
          errors_.Add(at + ".type", "a registered component type, got \"" + type + "\"");
          return;
        }
        // Ownership moves to the object; the raw pointer is used from here on and kept in
        // components_ for the final calls.
        component = &object.Attach(std::move(created));
      }
      if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) {
          errors_.Add(at + ".enabled", "true or false");
          return;
        }
        component->SetEnabled(c["enabled"].get<bool>());
      }
      if (c.contains("fields")) {
        const json& fields = c["fields"];
        if (!fields.is_object()) {
          errors_.Add(at + ".fields", "an object of field values");
          return;
        }
        // Fields hands each declared field to the reader, which stores plain values and queues
        // references in references_ through context_. ReportUnused has to come afterwards, when
        // the reader knows which members were consumed; it turns a misspelled field name into an
        // error.
        JsonFieldReader reader(fields, at + ".fields", context_);
        component->Fields(reader);
        reader.ReportUnused(type);
      }
      // Only components listed in the file are recorded. Those that a template brings along
      // without an override get no FieldsLoaded or ValidateFields call from this builder.
      components_.emplace_back(component, at);
    }
  }

  void ResolveReferences() {
    for (const PendingReference& r : references_) {
      Resolve(r);
      if (!errors_.empty()) return;
    }
  }

  // Finds the object first, then the part of it that the field wants, and stores that part's
  // handle id in the field. A plain 7 means the object with id 7; the long form, such as {"id": 7,
  // "path": "Arm/Hand"}, can also start at a template, go down to a child or name a component
  // type.
  void Resolve(const PendingReference& r) {
    SceneObject* object = nullptr;
    std::string component;
    std::string describe;
    if (r.value.is_number_integer()) {
      auto it = byId_.find(r.value.get<int64_t>());
      if (it == byId_.end()) {
        errors_.Add(r.path, "the id of an object of this file, got " + r.value.dump());
        return;
      }
      object = it->second;
    } else {
      for (const auto& [key, value] : r.value.items()) {
        if (!OneOf(key, {"id", "template", "path", "component"}) ||
            !(key == "id" ? value.is_number_integer() : value.is_string())) {
          errors_.Add(r.path + "." + key, "id (a number), template, path or component (strings)");
          return;
        }
      }
      const bool hasId = r.value.contains("id");
      // The two flags are equal when both keys are present or both are missing, and either case is
      // an error.
      if (hasId == r.value.contains("template")) {
        errors_.Add(r.path, "exactly one of \"id\" and \"template\"");
        return;
      }
      if (hasId) {
        auto it = byId_.find(r.value["id"].get<int64_t>());
        if (it == byId_.end()) {
          errors_.Add(r.path + ".id", "the id of an object of this file");
          return;
        }
        object = it->second;
      } else {
        std::string problem;
        // Gives the template's own root, not an instance, so the field refers to the object that
        // gets cloned. Without a library the problem text stays empty, which selects the fallback
        // message below.
        object = assets_ ? assets_->LoadTemplate(r.value["template"], &problem) : nullptr;
        if (!object) {
          errors_.AddRaw(r.path + ".template",
                         problem.empty() ? "templates can not be used here" : problem);
          return;
        }
      }
      if (r.value.contains("path")) {
        Node* found = object->node().Find(r.value["path"].get<std::string>());
        if (!found) {
          errors_.Add(r.path + ".path", "a path of child names under the referenced object");
          return;
        }
        object = &found->object();
      }
      if (r.value.contains("component")) component = r.value["component"].get<std::string>();
    }

    const ReferenceTarget& target = *r.target;
    Referenceable* resolved = nullptr;
    // With no component named, the field's type picks a match on the object. A named component
    // must also be accepted by the field's type; if it is missing or of the wrong type, resolved
    // stays null and the error below reports it.
    if (target.kind == ReferenceTarget::Kind::kComponent) {
      if (component.empty()) {
        resolved = target.findOn(*object);
      } else if (Component* named = object->FindComponentByTypeName(component)) {
        if (target.accepts(named)) resolved = named;
      }
    } else if (!component.empty()) {
      errors_.Add(r.path + ".component",
                  "no component: this field refers to a " + std::string(target.typeName));
      return;
    } else {
      // The casts give both branches one common pointer type, which the conditional needs.
      resolved = target.kind == ReferenceTarget::Kind::kNode
                     ? static_cast<Referenceable*>(&object->node())
                     : static_cast<Referenceable*>(object);
    }
    if (!resolved) {
      errors_.Add(r.path, "an object carrying a " +
                              (component.empty() ? std::string(target.typeName) : component) +
                              " component (\"" + object->name() + "\" has none)");
      return;
    }
    *r.slot = resolved->handleId();
  }

  JsonErrors errors_;
  Scene& scene_;
  const TypeRegistry& types_;
  const ProjectSettings& settings_;
  AssetLibrary* assets_;
  std::vector<PendingReference> references_;
  // Passed to each field read; errors and queued references made through it end up in errors_ and
  // references_ above.
  FieldReadContext context_;
  // Objects by the ids in the file. The ids have meaning only during this read, and the scene owns
  // the objects.
  std::map<int64_t, SceneObject*> byId_;
  std::vector<std::pair<Component*, std::string>> components_;  // for the final validation
};

}  // namespace

// The builder lives only for this call, so its pointers into the document and the scene do not
// outlast them.
bool ReadSceneFile(const json& document, const std::string& file, Scene& scene,
                   const TypeRegistry& types, const ProjectSettings& settings, AssetLibrary* assets,
                   std::string* error) {
  SceneFileBuilder builder(file, scene, types, settings, assets);
  return builder.Build(document, error);
}

}  // namespace fw
