#pragma once
// One declaration of a class's fields serves scene loading, cloning and printing. A class lists
// its fields once:
//
//   void Enemy::Fields(FieldVisitor& v) {
//     Obstacle::Fields(v);
//     v("animator", animator);
//     v("deathColor", deathColor);
//   }
//
// and each visitor (the JSON reader, the cloner, the printer) does its own job with the list.
// Values, handles, arrays, nested records and data-asset references are understood; anything
// else fails to compile.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/fields/LayerMask.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw {

class SceneObject;
class Node;
class Component;
class DataAsset;
class FieldVisitor;

/// A named value of an enumeration, for readable scene files.
struct EnumEntry {
  std::string_view name;
  int64_t value;
};

/// An enumeration field seen as a number (and its names, when the enum declares them).
struct EnumRef {
  void* field;
  int64_t (*get)(const void* field);
  void (*set)(void* field, int64_t value);
  std::span<const EnumEntry> entries;  // empty when the enum declares no names
};

/// A plain value field.
using ValueRef = std::variant<bool*, int32_t*, uint32_t*, float*, double*, std::string*, Vector2*,
                              Vector3*, Quaternion*, Color*, Color32*, Rect*, LayerMask*, EnumRef>;

/// What a reference field may point to.
struct ReferenceTarget {
  enum class Kind { kObject, kNode, kComponent };
  Kind kind;
  std::string_view typeName;
  /// For component targets: the first component of the right type on an object, or nullptr.
  Component* (*findOn)(SceneObject& object);
  /// Whether a live referenceable is acceptable for this field.
  bool (*accepts)(Referenceable* target);
};

/// A handle field.
struct ReferenceRef {
  HandleId* id;
  const ReferenceTarget* target;
};

/// A list field of any visitable element type.
class ArrayRef {
 public:
  virtual ~ArrayRef() = default;
  virtual size_t size() const = 0;
  virtual void Resize(size_t count) = 0;
  /// Visits element `index` with an empty name.
  virtual void VisitElement(FieldVisitor& visitor, size_t index) = 0;
};

/// A nested record (a plain struct with its own `Fields`).
struct RecordRef {
  void* record;
  void (*fields)(void* record, FieldVisitor& visitor);
};

/// A data-asset reference field.
struct AssetSlot {
  std::shared_ptr<DataAsset>* asset;
  std::string_view typeName;
  bool (*accepts)(const DataAsset& asset);
};

template <class T, class Enable = void>
struct FieldTraits;

/// Walks the fields of a class; each visitor gives the walk its meaning.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  /// Visits one field; the field's type picks the kind of visit.
  template <class T>
  void operator()(std::string_view name, T& field) {
    FieldTraits<T>::Visit(*this, name, field);
  }

  virtual void Value(std::string_view name, ValueRef value) = 0;
  virtual void Reference(std::string_view name, ReferenceRef reference) = 0;
  virtual void Array(std::string_view name, ArrayRef& array) = 0;
  virtual void Record(std::string_view name, RecordRef record) = 0;
  virtual void Asset(std::string_view name, AssetSlot slot) = 0;
};

// ---- Traits: how each field type is visited -------------------------------------------------

template <class T>
concept PlainValueField = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Color32> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, LayerMask>;

template <class T>
struct FieldTraits<T, std::enable_if_t<PlainValueField<T>>> {
  static void Visit(FieldVisitor& v, std::string_view name, T& field) { v.Value(name, &field); }
};

/// Enums may declare their names with a free function found by argument-dependent lookup:
///   std::span<const fw::EnumEntry> EnumEntries(MyEnum);
template <class E>
concept NamedEnum = requires(E e) {
  { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry>>;
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Visit(FieldVisitor& v, std::string_view name, E& field) {
    std::span<const EnumEntry> entries;
    if constexpr (NamedEnum<E>) entries = EnumEntries(E{});
    v.Value(name,
            EnumRef{&field,
                    [](const void* f) { return static_cast<int64_t>(*static_cast<const E*>(f)); },
                    [](void* f, int64_t value) { *static_cast<E*>(f) = static_cast<E>(value); },
                    entries});
  }
};

namespace detail {
template <class T>
Component* FindComponentOn(SceneObject& object);
template <class T>
bool AcceptsTarget(Referenceable* target) {
  return dynamic_cast<T*>(target) != nullptr;
}
template <class T>
const ReferenceTarget& ReferenceTargetOf();
}  // namespace detail

template <class T>
struct FieldTraits<Handle<T>> {
  static void Visit(FieldVisitor& v, std::string_view name, Handle<T>& field) {
    v.Reference(name, ReferenceRef{&field.rawId(), &detail::ReferenceTargetOf<T>()});
  }
};

namespace detail {
template <class T>
class VectorArrayRef final : public ArrayRef {
 public:
  explicit VectorArrayRef(std::vector<T>& items) : items_(items) {}
  size_t size() const override { return items_.size(); }
  void Resize(size_t count) override { items_.resize(count); }
  void VisitElement(FieldVisitor& visitor, size_t index) override {
    FieldTraits<T>::Visit(visitor, {}, items_[index]);
  }

 private:
  std::vector<T>& items_;
};
}  // namespace detail

template <class T>
struct FieldTraits<std::vector<T>> {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");
  static void Visit(FieldVisitor& v, std::string_view name, std::vector<T>& field) {
    detail::VectorArrayRef<T> array(field);
    v.Array(name, array);
  }
};

/// Plain records visit their members through `void Fields(FieldVisitor&)`.
template <class T>
concept FieldRecord = !std::is_base_of_v<Component, T> && requires(T & t, FieldVisitor& v) {
  t.Fields(v);
};

template <class T>
struct FieldTraits<T, std::enable_if_t<FieldRecord<T> && !PlainValueField<T>>> {
  static void Visit(FieldVisitor& v, std::string_view name, T& field) {
    v.Record(name,
             RecordRef{&field, [](void* r, FieldVisitor& fv) { static_cast<T*>(r)->Fields(fv); }});
  }
};

}  // namespace fw
