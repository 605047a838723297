#pragma once
// Generational ids for everything game code may refer to: scene objects, nodes and components.
// A slot is reused only with a new generation, so an id kept after its target died resolves
// to nothing instead of to a stranger. Main thread only, like the rest of the scene.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

class Referenceable;

/// An opaque id of a live or dead referenceable; index 0 means none.
struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(HandleId, HandleId) = default;
};

/// The process-wide table behind every `Handle`.
class HandleTable {
 public:
  /// Gives `target` a fresh id.
  static HandleId Register(Referenceable* target);
  /// Ends `id`: it resolves to nothing from now on.
  static void Release(HandleId id);
  /// The live target of `id`, or nullptr.
  static Referenceable* Resolve(HandleId id) {
    if (id.index == 0 || id.index >= slotCount_) return nullptr;
    const Slot& slot = slotData_[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }
  /// Number of live ids, for leak checks in tests.
  static size_t LiveCount();

 private:
  struct Slot {
    Referenceable* target = nullptr;
    uint32_t generation = 0;
  };
  static std::vector<Slot>& Slots();
  // The table's storage as two plain values, kept up to date as it grows: every handle read
  // goes through Resolve, which then needs no call and no first-use check of the table.
  static inline const Slot* slotData_ = nullptr;
  static inline size_t slotCount_ = 0;
};

/// Base of everything a `Handle` can point to; registers itself for its whole life.
class Referenceable {
 public:
  Referenceable() : id_(HandleTable::Register(this)) {}
  Referenceable(const Referenceable&) = delete;
  Referenceable& operator=(const Referenceable&) = delete;
  virtual ~Referenceable() { HandleTable::Release(id_); }

  /// This object's id; stays the same for its whole life.
  HandleId handleId() const { return id_; }

 protected:
  /// Makes every handle to this object read as none before the object is freed.
  void ReleaseHandle() {
    HandleTable::Release(id_);
    id_ = {};
  }

 private:
  HandleId id_;
};

}  // namespace fw
