#pragma once
// Copies the declared fields of one object onto another of the same class, remapping every
// reference found in `remap` (source id -> clone id). Cloning uses it so that references inside
// a template point into the clone, not back into the template. Both keep their storage from one
// use to the next, so a cloner that reuses them allocates nothing once they have grown.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// Source id -> clone id, for everything inside the cloned subtree.
class HandleRemap {
 public:
  /// Forgets every pair, keeping the storage.
  void Clear();
  /// Maps `from` onto `to`.
  void Add(HandleId from, HandleId to);
  /// The id `id` maps onto, or `id` itself when it points outside the cloned subtree.
  HandleId Map(HandleId id) const;

 private:
  static uint64_t KeyOf(HandleId id) {
    return static_cast<uint64_t>(id.index) << 32 | id.generation;
  }
  mutable std::vector<std::pair<uint64_t, HandleId>> pairs_;
  mutable bool sorted_ = true;
};

/// A field walk recorded from a source object, ready to be applied to a target.
class FieldSnapshot {
 public:
  /// Records every field that `visitFields` walks, in place of what was recorded before.
  template <class VisitFields>
  void Take(VisitFields&& visitFields);

  /// Writes the recorded values into the fields that `visitFields` walks on the target.
  template <class VisitFields>
  void ApplyTo(VisitFields&& visitFields, const HandleRemap& remap) const;

  struct ArrayStart {
    size_t size;
  };
  using Entry = std::variant<ValueRef, HandleId, ArrayStart, std::shared_ptr<DataAsset>>;
  std::vector<Entry> entries;

 private:
  class Recorder;
  class Applier;
  void Record(const std::function<void(FieldVisitor&)>& visitFields);
  void Apply(const std::function<void(FieldVisitor&)>& visitFields, const HandleRemap& remap) const;
};

template <class VisitFields>
void FieldSnapshot::Take(VisitFields&& visitFields) {
  entries.clear();
  Record(std::function<void(FieldVisitor&)>(std::forward<VisitFields>(visitFields)));
}

template <class VisitFields>
void FieldSnapshot::ApplyTo(VisitFields&& visitFields, const HandleRemap& remap) const {
  Apply(std::function<void(FieldVisitor&)>(std::forward<VisitFields>(visitFields)), remap);
}

}  // namespace fw
