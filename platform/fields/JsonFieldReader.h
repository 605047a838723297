#pragma once
// Reads the declared fields of a component or data asset from a JSON object. Values are
// checked against their field's type; references are collected and resolved once every
// object of the file exists; a member that names no field is an error.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fields/FieldVisitor.h"
#include "platform/fields/JsonErrors.h"

namespace fw {

class DataAsset;

/// A reference field waiting for the objects of its file to exist.
struct PendingReference {
  HandleId* slot;
  const ReferenceTarget* target;
  nlohmann::json value;
  std::string path;
};

/// The layer named `name`, or -1.
using LayerLookup = std::function<int(std::string_view name)>;
/// The data asset named `name`, loaded on first use; nullptr and a message when it is bad.
using DataAssetLookup =
    std::function<std::shared_ptr<DataAsset>(const std::string& name, std::string* error)>;

/// Where a reader looks up what its values name.
struct FieldReadContext {
  JsonErrors& errors;
  /// Layer names of the project; without it masks are read as numbers only.
  LayerLookup layerOf;
  /// Data assets by name; without it naming one is an error.
  DataAssetLookup loadDataAsset;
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
