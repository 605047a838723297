#pragma once
// Reads the declared fields of a component or data asset from a JSON object. Values are
// checked against their field's type; references are collected and resolved once every
// object of the file exists; a member that names no field is an error.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/JsonErrors.h"
#include "platform/fields/FieldVisitor.h"

namespace fw {

struct ProjectSettings;
class AssetLibrary;

/// A reference field waiting for the objects of its file to exist.
struct PendingReference {
  HandleId* slot;
  const ReferenceTarget* target;
  nlohmann::json value;
  std::string path;
};

/// Where a reader looks up what its values name.
struct FieldReadContext {
  JsonErrors& errors;
  const ProjectSettings& settings;
  AssetLibrary* assets;  // for data-asset and template names; none in plain tests
  std::vector<PendingReference>& references;
};

/// A visitor that fills fields from the members of one JSON object.
class JsonFieldReader final : public FieldVisitor {
 public:
  /// Reads the members of `object` (found at `path`) into the fields that get visited.
  JsonFieldReader(const nlohmann::json& object, std::string path, FieldReadContext& context);

  void Value(std::string_view name, ValueRef value) override;
  void Reference(std::string_view name, ReferenceRef reference) override;
  void Array(std::string_view name, ArrayRef& array) override;
  void Record(std::string_view name, RecordRef record) override;
  void Asset(std::string_view name, AssetSlot slot) override;

  /// Reports the first member that no visited field consumed, naming the owner type.
  void ReportUnused(std::string_view ownerType);

 private:
  const nlohmann::json* Lookup(std::string_view name, std::string& path);

  const nlohmann::json& object_;
  std::string path_;
  FieldReadContext& context_;
  std::vector<std::string> used_;
  std::vector<std::string> known_;
  // While visiting an array element the element itself is the value of the unnamed field.
  const nlohmann::json* element_ = nullptr;
  std::string elementPath_;
};

/// Reads a plain value from JSON; false (and an error at `path`) when the kind is wrong.
bool ReadJsonValue(const nlohmann::json& json, const std::string& path, ValueRef value,
                   FieldReadContext& context);

}  // namespace fw
