#pragma once
// Data assets are plain records of designer data (upgrade tables, projectile presets, ...),
// stored as JSON under assets/data/ and shared by every field that names them.

#include <memory>
#include <string>
#include <string_view>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// Declares the type name and factory of a data-asset class; put it in a public section.
#define FW_DATA_ASSET(Type)                                       \
  static constexpr std::string_view kTypeName = #Type;            \
  std::string_view TypeName() const override {                    \
    return kTypeName;                                             \
  }                                                               \
  std::shared_ptr<::fw::DataAsset> CreateEmpty() const override { \
    return std::make_shared<Type>();                              \
  }

/// The base of every data-asset class.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  virtual std::string_view TypeName() const = 0;
  virtual std::shared_ptr<DataAsset> CreateEmpty() const = 0;
  /// Declares the asset's fields, as components do.
  virtual void Fields(FieldVisitor& /*visitor*/) {}

  /// The name the asset was loaded under (empty for one built in code).
  const std::string& assetName() const { return assetName_; }
  void SetAssetName(std::string name) { assetName_ = std::move(name); }

 private:
  std::string assetName_;
};

/// A shared reference to a data asset of type T.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

  /// A new asset built in code (tests, generated content).
  template <class... Args>
  static AssetRef Make(Args&&... args) {
    return AssetRef(std::make_shared<T>(std::forward<Args>(args)...));
  }

  T* get() const { return static_cast<T*>(asset_.get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return asset_ != nullptr; }

  /// The type-erased pointer, for the field visitors.
  std::shared_ptr<DataAsset>& raw() { return asset_; }

 private:
  std::shared_ptr<DataAsset> asset_;
};

template <class T>
struct FieldTraits<AssetRef<T>> {
  static void Visit(FieldVisitor& v, std::string_view name, AssetRef<T>& field) {
    v.Asset(name, AssetSlot{&field.raw(), T::kTypeName, [](const DataAsset& a) {
                              return dynamic_cast<const T*>(&a) != nullptr;
                            }});
  }
};

}  // namespace fw
