/*
 * Pairs slot indices with generations and recycles slots through a free list, the last one freed
 * first. Register raises the generation on each use, so the first use of slot 5 gives {5, 1} and
 * the next {5, 2}, which the old id no longer matches.
 */
#include "platform/core/HandleTable.h"

namespace fw {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
// Live ids, for leak checks.
size_t& Live() {
  static size_t live = 0;
  return live;
}
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  // Slot 0 stays empty so a zero id never resolves.
  static std::vector<Slot> slots(1);
  return slots;
}

HandleId HandleTable::Register(Referenceable* target) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (free.empty()) {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
    // push_back may move the storage, so the copies that Resolve reads must be refreshed whenever
    // the table grows.
    slotData_ = slots.data();
    slotCount_ = slots.size();
  } else {
    index = free.back();
    free.pop_back();
  }
  Slot& slot = slots[index];
  slot.target = target;
  ++slot.generation;
  ++Live();
  return {index, slot.generation};
}

void HandleTable::Release(HandleId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return;
  Slot& slot = slots[id.index];
  // A second release of the same id stops here; otherwise the slot would enter the free list twice
  // and two targets would share it.
  if (slot.generation != id.generation || slot.target == nullptr) return;
  slot.target = nullptr;
  FreeSlots().push_back(id.index);
  --Live();
}

size_t HandleTable::LiveCount() {
  return Live();
}

}  // namespace fw
