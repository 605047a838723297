/*
 * Hashes the seed and whole lattice coordinates into corner values, then blends the four corners
 * around a point with eased weights. The seed is the sole state, so equal inputs repeat the same
 * noise.
 */
#include "game/level/ValueNoise.h"

#include <cmath>

namespace game {
namespace {

float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

float ValueNoise::Lattice(int32_t ix, int32_t iz) const {
  uint32_t h = seed_ * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(ix) * 0x85EBCA6Bu;
  h ^= static_cast<uint32_t>(iz) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits fit a float exactly; 0 maps to -1 and the largest value to just under 1.
  return static_cast<float>(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float ValueNoise::At(float x, float z, float spacing) const {
  const float u = x / spacing;
  const float w = z / spacing;
  // Flooring, unlike a bare cast, puts -0.5 in cell -1, so the fractions stay in 0..1 across zero.
  const float fu = std::floor(u);
  const float fw = std::floor(w);
  const auto iu = static_cast<int32_t>(fu);
  const auto iw = static_cast<int32_t>(fw);
  const float tu = SmoothStep(u - fu);
  const float tw = SmoothStep(w - fw);
  const float south = Lerp(Lattice(iu, iw), Lattice(iu + 1, iw), tu);
  const float north = Lerp(Lattice(iu, iw + 1), Lattice(iu + 1, iw + 1), tu);
  return Lerp(south, north, tw);
}

float ValueNoise::Layered(float x, float z, float spacing) const {
  // 1.5 is the sum of the weights 1 and 0.5.
  return (At(x, z, spacing) + 0.5f * At(x + 17.0f, z - 31.0f, spacing * 0.5f)) / 1.5f;
}

}  // namespace game
