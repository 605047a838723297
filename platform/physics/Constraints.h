#pragma once
// Per-axis locks of a body's motion, as a set of flags.

#include <cstdint>

namespace fw {

/// Axes on which a body may not move or turn, in world axes. Combine with `|`; scene files
/// write the number (FreezeRotationX | FreezeRotationZ is 80).
enum class Constraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

/// Both sets of locks.
constexpr Constraints operator|(Constraints a, Constraints b) {
  return static_cast<Constraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
/// The locks in both sets.
constexpr Constraints operator&(Constraints a, Constraints b) {
  return static_cast<Constraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
/// Every lock not in `a`.
constexpr Constraints operator~(Constraints a) {
  return static_cast<Constraints>(~static_cast<uint32_t>(a)) & Constraints::FreezeAll;
}
constexpr Constraints& operator|=(Constraints& a, Constraints b) {
  return a = a | b;
}
constexpr Constraints& operator&=(Constraints& a, Constraints b) {
  return a = a & b;
}
/// Whether `set` holds every lock of `flags`.
constexpr bool HasAll(Constraints set, Constraints flags) {
  return (set & flags) == flags;
}

}  // namespace fw
