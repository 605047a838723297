#pragma once
// The routines of one owner (a scene object, or the component that started them), linked
// through the scheduler's records: the owner stops its own routines without a search of all.

#include <cstdint>

namespace fw {

/// The head of an owner's chain of routine records; empty while the owner runs none.
struct RoutineList {
  static constexpr uint32_t kNone = UINT32_MAX;
  uint32_t head = kNone;
  bool empty() const { return head == kNone; }
};

}  // namespace fw
