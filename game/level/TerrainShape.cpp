/*
 * Computes the ground height at a point from the parameters alone. Base land, noise and hills add
 * up first; the sum is then blended towards the bed by a wetness from 0 to 1. The sea and each
 * stretch of water propose a wetness and the largest wins, so overlapping waters cut no deeper
 * than the bed, and water cuts through hills too.
 */
#include "game/level/TerrainShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "game/level/ValueNoise.h"

namespace game {
namespace {

// 0 below `from`, 1 above `to`, smooth between.
float SmoothRise(float from, float to, float value) {
  // With no width to rise over this is a hard step, which also avoids a division by zero.
  if (to <= from) return value < from ? 0.0f : 1.0f;
  const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float DistanceToSegment(fw::Vector2 p, fw::Vector2 a, fw::Vector2 b) {
  const fw::Vector2 ab = b - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  // A zero-length segment keeps t at 0 and measures to `a`; otherwise clamping the projection
  // keeps the nearest point between the ends.
  float t = 0;
  if (lengthSquared > 0) {
    t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f);
  }
  const float dx = p.x - (a.x + ab.x * t);
  const float dz = p.y - (a.y + ab.y * t);
  return std::sqrt(dx * dx + dz * dz);
}

float DistanceToPath(fw::Vector2 p, const std::vector<fw::Vector2>& path) {
  // One point forms no segment for the loop below, so it is measured as a zero-length one. An
  // empty path would give infinity.
  if (path.size() == 1) return DistanceToSegment(p, path[0], path[0]);
  float nearest = std::numeric_limits<float>::infinity();
  for (size_t i = 1; i < path.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(p, path[i - 1], path[i]));
  }
  return nearest;
}

// A hill's rise at `distance` from its top: a cosine bell, flat at the top and at the foot.
float HillRise(const TerrainHill& hill, float distance) {
  if (hill.radius <= 0 || distance >= hill.radius) return 0;
  // The cosine falls from 1 to -1 across the radius: a height of 4 gives 4 at the top, 2 halfway
  // and 0 at the foot.
  return hill.height * 0.5f * (1 + std::cos(std::numbers::pi_v<float> * distance / hill.radius));
}

}  // namespace

void TerrainShape::Fields(fw::FieldVisitor& v) {
  v("size", size);
  v("cellSize", cellSize);
  v("seed", seed);
  v("landHeight", landHeight);
  v("noiseHeight", noiseHeight);
  v("noiseSpacing", noiseSpacing);
  v("bedHeight", bedHeight);
  v("coastInset", coastInset);
  v("coastShore", coastShore);
  v("coastWobble", coastWobble);
  v("hills", hills);
  v("waters", waters);
}

int32_t TerrainShape::CellsPerSide() const {
  if (cellSize <= 0) return 1;
  // Rounds to whole cells, so the real step may differ from cellSize: 200 / 3 gives 67 cells of
  // about 2.99.
  return std::max(1, static_cast<int32_t>(std::lround(size / cellSize)));
}

float TerrainShape::HeightAt(float x, float z) const {
  const ValueNoise noise(static_cast<uint32_t>(seed));
  const fw::Vector2 at(x, z);
  float land = landHeight;
  if (noiseSpacing > 0) land += noiseHeight * noise.Layered(x, z, noiseSpacing);
  for (const TerrainHill& hill : hills) {
    land += HillRise(hill, (at - hill.center).Magnitude());
  }

  // How far under water this point lies: 0 on open land, 1 on a bed.
  // A rounded square, so the island has no sharp corners.
  const float ax = std::abs(x);
  const float az = std::abs(z);
  // The fourth root of x^4 + z^4: (100, 0) gives 100, but the corner (100, 100) gives about 119
  // and so lies farther out to sea.
  const float fromCentre = std::sqrt(std::sqrt(ax * ax * ax * ax + az * az * az * az));
  const float wobble = coastWobble * noise.At(x + 101.0f, z - 53.0f, 30.0f);
  const float inland = size * 0.5f - fromCentre + wobble;
  // With the default sizes and no wobble, x = 78 on the axis is 22 inland, halfway up the 14 to 30
  // beach, so wet is 0.5.
  float wet = 1 - SmoothRise(coastInset, coastInset + coastShore, inland);
  for (const TerrainWater& water : waters) {
    if (water.path.empty()) continue;
    const float distance = DistanceToPath(at, water.path);
    wet = std::max(wet, 1 - SmoothRise(water.halfWidth, water.halfWidth + water.shore, distance));
  }
  return land + (bedHeight - land) * wet;
}

}  // namespace game
