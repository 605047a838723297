/*
 * Copies field values between two instances of one class by walking the same field declaration
 * twice. The first walk appends entries to a flat list; the second takes them off in the same
 * order and writes them into the target. Field names are ignored, so order alone pairs a source
 * field with its target. Handles are translated during the second walk, so the remap needs all its
 * pairs before that walk starts.
 */
#include "platform/fields/FieldCopier.h"

#include <algorithm>

#include "platform/core/Assert.h"

namespace fw {

void HandleRemap::Clear() {
  pairs_.clear();
  sorted_ = true;
}

void HandleRemap::Add(HandleId from, HandleId to) {
  const uint64_t key = KeyOf(from);
  // Keys added in rising order need no sort. Adding 5, 9, 7 clears the flag at 7, and the next Map
  // sorts before it searches.
  if (!pairs_.empty() && pairs_.back().first > key) sorted_ = false;
  pairs_.emplace_back(key, to);
}

HandleId HandleRemap::Map(HandleId id) const {
  // Filled first, then looked up: sorted once, on the first lookup.
  if (!sorted_) {
    std::sort(pairs_.begin(), pairs_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_ = true;
  }
  const uint64_t key = KeyOf(id);
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const auto& pair, uint64_t k) { return pair.first < k; });
  return it != pairs_.end() && it->first == key ? it->second : id;
}

// Plain values are recorded as pointers into the source, while handles and asset pointers are
// copied. The source must therefore stay alive, with its vectors not resized, until the snapshot
// has been applied.
class FieldSnapshot::Recorder final : public FieldVisitor {
 public:
  explicit Recorder(std::vector<Entry>& entries) : entries_(entries) {}
  void Value(std::string_view, ValueRef value) override { entries_.emplace_back(value); }
  void Reference(std::string_view, ReferenceRef reference) override {
    entries_.emplace_back(*reference.id);
  }
  void Array(std::string_view, ArrayRef& array) override {
    entries_.emplace_back(ArrayStart{array.size()});
    for (size_t i = 0; i < array.size(); ++i) array.VisitElement(*this, i);
  }
  // A record adds no entry of its own: its fields go inline into the list, and the applier
  // descends in the same way.
  void Record(std::string_view, RecordRef record) override { record.fields(record.record, *this); }
  void Asset(std::string_view, AssetSlot slot) override { entries_.emplace_back(*slot.asset); }

 private:
  std::vector<Entry>& entries_;
};

namespace {
// Copies one plain value; both sides are fields of the same declaration.
void CopyValue(const ValueRef& from, const ValueRef& to) {
  FW_ASSERT(from.index() == to.index(), "a class declared different fields for two instances");
  // An enum field is a void pointer here, so its value travels as an int64_t through the accessors
  // that know the real type.
  if (const auto* e = std::get_if<EnumRef>(&from)) {
    const EnumRef& target = std::get<EnumRef>(to);
    target.set(target.field, e->get(e->field));
    return;
  }
  std::visit(
      [&to](auto source) {
        using Pointer = decltype(source);
        // EnumRef is the one alternative that is not a pointer; the constexpr test keeps the
        // dereference from being compiled for it.
        if constexpr (std::is_pointer_v<Pointer>) *std::get<Pointer>(to) = *source;
      },
      from);
}
}  // namespace

class FieldSnapshot::Applier final : public FieldVisitor {
 public:
  Applier(const std::vector<Entry>& entries, const HandleRemap& remap)
      : entries_(entries), remap_(remap) {}
  void Value(std::string_view, ValueRef value) override {
    CopyValue(std::get<ValueRef>(Next()), value);
  }
  void Reference(std::string_view, ReferenceRef reference) override {
    *reference.id = remap_.Map(std::get<HandleId>(Next()));
  }
  void Array(std::string_view, ArrayRef& array) override {
    // The size comes before the elements, so the target vector has its final length before element
    // addresses are taken. Three source elements give a size entry of 3, then the entries of each
    // element.
    array.Resize(std::get<ArrayStart>(Next()).size);
    for (size_t i = 0; i < array.size(); ++i) array.VisitElement(*this, i);
  }
  void Record(std::string_view, RecordRef record) override { record.fields(record.record, *this); }
  void Asset(std::string_view, AssetSlot slot) override {
    *slot.asset = std::get<std::shared_ptr<DataAsset>>(Next());
  }

 private:
  const Entry& Next() {
    FW_ASSERT(next_ < entries_.size(), "a class declared different fields for two instances");
    return entries_[next_++];
  }
  const std::vector<Entry>& entries_;
  const HandleRemap& remap_;
  size_t next_ = 0;
};

void FieldSnapshot::Record(const std::function<void(FieldVisitor&)>& visitFields) {
  Recorder recorder(entries);
  visitFields(recorder);
}

void FieldSnapshot::Apply(const std::function<void(FieldVisitor&)>& visitFields,
                          const HandleRemap& remap) const {
  Applier applier(entries, remap);
  visitFields(applier);
}

}  // namespace fw
