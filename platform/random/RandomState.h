#pragma once
// A snapshot of the engine-wide random generator, so a system can save and restore it.

#include <cstdint>

namespace fw {

/// The generator's whole state: restoring it replays the same numbers from that point.
struct RandomState {
  /// The seed the sequence started from (what Random::Seed() reports).
  uint64_t seed = 0;
  /// The position in the sequence.
  uint64_t state = 0;

  friend bool operator==(const RandomState&, const RandomState&) = default;
};

}  // namespace fw
