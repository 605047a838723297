#pragma once
// Copies the declared fields of one object onto another of the same class, remapping every
// reference found in `remap` (source id -> clone id). Cloning uses it so that references inside
// a template point into the clone, not back into the template.

#include <functional>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/fields/FieldVisitor.h"

namespace fw {

struct HandleIdHash {
  size_t operator()(HandleId id) const {
    return std::hash<uint64_t>()(static_cast<uint64_t>(id.index) << 32 | id.generation);
  }
};

/// Source id -> clone id, for everything inside the cloned subtree.
using HandleRemap = std::unordered_map<HandleId, HandleId, HandleIdHash>;

/// A field walk recorded from a source object, ready to be applied to a target.
class FieldSnapshot {
 public:
  /// Records every field that `visitFields` walks.
  template <class VisitFields>
  static FieldSnapshot Of(VisitFields&& visitFields);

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
FieldSnapshot FieldSnapshot::Of(VisitFields&& visitFields) {
  FieldSnapshot snapshot;
  snapshot.Record(std::function<void(FieldVisitor&)>(std::forward<VisitFields>(visitFields)));
  return snapshot;
}

template <class VisitFields>
void FieldSnapshot::ApplyTo(VisitFields&& visitFields, const HandleRemap& remap) const {
  Apply(std::function<void(FieldVisitor&)>(std::forward<VisitFields>(visitFields)), remap);
}

}  // namespace fw
