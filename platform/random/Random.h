#pragma once
// The engine-wide random generator. One sequence for the whole program with a settable seed, so
// tests and replays get the same numbers. The generator (PCG32) and every distribution are our
// own integer and IEEE arithmetic, never the standard library's distributions, whose results
// differ between standard libraries and would break replays across the native and browser
// builds. Main thread only.

#include <cstdint>

#include "platform/random/RandomState.h"

namespace fw {

/// Static access to the one engine-wide random sequence.
class Random {
 public:
  Random() = delete;

  /// The seed used until SetSeed is called; fixed so that runs are repeatable by default.
  static constexpr uint64_t kDefaultSeed = 0x5eed'f0e1'2024'0001ULL;

  /// Restarts the sequence from `seed`.
  static void SetSeed(uint64_t seed);
  /// The seed the current sequence started from.
  static uint64_t Seed();

  /// The current state, to be handed back to SetState later.
  static RandomState GetState();
  /// Continues the sequence from a state that GetState returned.
  static void SetState(const RandomState& state);

  /// A float in [0, 1], both ends included.
  static float Value();
  /// A float between `min` and `max`, both included; the bounds may come in either order.
  static float Range(float min, float max);
  /// An integer from `min` up to but excluding `max` (Range(-180, 180) gives -180..179). Equal
  /// bounds give `min`. With `max` below `min` the range mirrors: still `min` included and
  /// `max` excluded, so Range(5, 2) gives 3, 4 or 5.
  static int Range(int min, int max);

  /// A point drawn uniformly from the inside of the unit sphere (the volume).
  static void InsideUnitSphere(float& x, float& y, float& z);
  /// A point drawn uniformly from the inside of the unit circle.
  static void InsideUnitCircle(float& x, float& y);
  /// A point drawn uniformly from the surface of the unit sphere (length 1).
  static void OnUnitSphere(float& x, float& y, float& z);

 private:
  static uint32_t NextBits();
  static uint32_t Below(uint32_t bound);
};

}  // namespace fw
