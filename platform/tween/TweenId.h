#pragma once
// The id behind tween and sequence handles.

#include <cstdint>

namespace fw {

/// Names one record: its slot in the pool and a process-wide serial (0 means none), so an id
/// kept after its tween ended never reaches the tween that reuses the slot.
struct TweenId {
  uint32_t index = 0;
  uint64_t serial = 0;
  friend bool operator==(TweenId, TweenId) = default;
};

}  // namespace fw
