#pragma once
// Smooth, repeatable noise over the map: random heights on a square lattice, blended with a
// smooth step between lattice points. Our own integer hash, so a seed gives the same land on
// every compiler and standard library.

#include <cstdint>

namespace game {

/// Lattice value noise in -1..1.
class ValueNoise {
 public:
  explicit ValueNoise(uint32_t seed) : seed_(seed) {}

  /// The noise at (x, z) with lattice points `spacing` units apart.
  float At(float x, float z, float spacing) const;
  /// Two octaves: the noise at `spacing` plus half as much at half the spacing, in -1..1.
  float Layered(float x, float z, float spacing) const;

 private:
  /// The lattice value at (ix, iz), in -1..1.
  float Lattice(int32_t ix, int32_t iz) const;

  uint32_t seed_;
};

}  // namespace game
