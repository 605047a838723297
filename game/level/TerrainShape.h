#pragma once
// The level's land as the designer describes it: a square map of rolling land on a seeded
// noise, with hills placed by hand, lakes and channels cut down to a water bed, and the sea
// along the map's edge. HeightAt gives the ground's height anywhere on the map; the terrain
// builder samples it on a grid at load time, so the scene file holds a few numbers instead of
// thousands of vertices.

#include <cstdint>
#include <vector>

#include "game/level/TerrainHill.h"
#include "game/level/TerrainWater.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace game {

/// Designer parameters of the level's land and its height function.
struct TerrainShape {
  /// The map's side, centred on the origin.
  float size = 200;
  /// The grid's cell side: the builder makes two triangles per cell.
  float cellSize = 2;
  /// Picks the noise, so one seed always gives the same land.
  int32_t seed = 1;
  /// The open land's height above the water surface (y = 0).
  float landHeight = 2.5f;
  /// How far the noise lifts or lowers the land.
  float noiseHeight = 1.5f;
  /// The noise's feature size, in units.
  float noiseSpacing = 40;
  /// The height of lake, channel and sea beds (below the water surface).
  float bedHeight = -2;
  /// The sea covers this much of the map along its edge...
  float coastInset = 14;
  /// ...and the beach climbs from it to the land over this much...
  float coastShore = 16;
  /// ...on a coastline that wanders in and out by up to this much.
  float coastWobble = 6;
  std::vector<TerrainHill> hills;
  std::vector<TerrainWater> waters;

  /// The ground's height at map point (x, z).
  float HeightAt(float x, float z) const;
  /// Cells along each side of the grid (at least 1).
  int32_t CellsPerSide() const;

  void Fields(fw::FieldVisitor& v);
};

}  // namespace game
