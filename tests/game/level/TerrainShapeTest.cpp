/*
 * Checks the terrain's height function at chosen points, along with the number of grid cells
 * derived from its size. The tests start from flat land at height 2 and add one feature at a time,
 * such as hills and water, the coast or noise, so each expected height can be worked out by hand.
 * No engine or scene is involved.
 */
#include "game/level/TerrainShape.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Land 2 high everywhere, no noise, the sea only beyond the map's edge.
TerrainShape FlatLand() {
  TerrainShape shape;
  shape.size = 200;
  shape.landHeight = 2;
  shape.noiseHeight = 0;
  shape.bedHeight = -1;
  // The map reaches 100 units from its centre, and the negative inset pushes the coast a further
  // 100 outwards, so the sea lowers no sampled point unless a test sets another inset.
  shape.coastInset = -100;
  shape.coastShore = 1;
  shape.coastWobble = 0;
  return shape;
}

TEST(TerrainShape, HillsRiseAndWaterCutsDownToTheBed) {
  TerrainShape shape = FlatLand();
  shape.hills.push_back({{50, 50}, 20, 6});
  shape.waters.push_back({{{-80, -40}, {80, -40}}, 4, 10});  // a channel along z = -40
  shape.waters.push_back({{{-50, 50}}, 8, 10});              // a round lake
  struct Case {
    const char* where;
    float x, z, height;
  };
  // The hill adds 6 at its centre and nothing at its radius of 20, so 10 units out gives 2 + 3 =
  // 5. The channel is at bed height up to 4 units from its line and back at land height at 4 + 10
  // = 14, which z = -26 just reaches. The point at x = 100 is 20 past the last point, so the
  // channel ends there.
  const Case cases[] = {
      {"open land", 0, 0, 2},
      {"hilltop", 50, 50, 8},
      {"halfway down the hill", 60, 50, 5},
      {"hill's foot", 70, 50, 2},
      {"middle of the channel", 0, -40, -1},
      {"channel's edge", 30, -36, -1},
      {"beyond the channel's shore", 0, -26, 2},
      {"lake", -50, 50, -1},
      {"past the channel's last point", 100, -40, 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(shape.HeightAt(c.x, c.z), c.height, 1e-4f) << c.where;
  }
  // Nine units from the channel's line, between its edge at 4 and the shore's end at 14.
  const float shore = shape.HeightAt(0, -31);
  EXPECT_GT(shore, -1) << "the shore climbs";
  EXPECT_LT(shore, 2);
}

TEST(TerrainShape, TheSeaRunsAlongTheMapsEdge) {
  TerrainShape shape = FlatLand();
  shape.coastInset = 10;
  shape.coastShore = 20;
  EXPECT_FLOAT_EQ(shape.HeightAt(0, 0), 2) << "the middle is land";
  EXPECT_FLOAT_EQ(shape.HeightAt(95, 0), -1) << "the edge is sea";
  EXPECT_FLOAT_EQ(shape.HeightAt(0, -95), -1);
  EXPECT_FLOAT_EQ(shape.HeightAt(50, 50), 2) << "a rounded square: its corners reach in less";
  // Both coordinates are 15 from the edge, outside the inset of 10, yet the rounded corner makes
  // this sea.
  EXPECT_FLOAT_EQ(shape.HeightAt(85, 85), -1);
}

TEST(TerrainShape, TheSeedPicksTheNoise) {
  TerrainShape one = FlatLand();
  one.noiseHeight = 1.5f;
  one.seed = 3;
  TerrainShape same = one;
  TerrainShape other = one;
  other.seed = 4;
  int differ = 0;
  // Takes 25 samples along a slanted line, so the final check tolerates up to four chance matches
  // between the two seeds.
  for (float x = -90; x <= 90; x += 7.3f) {
    const float h = one.HeightAt(x, x * 0.5f);
    EXPECT_EQ(h, same.HeightAt(x, x * 0.5f));
    // Noise of 1.5 either way around land at 2 gives the range 0.5 to 3.5.
    EXPECT_GE(h, 0.5f);
    EXPECT_LE(h, 3.5f) << "the noise stays within its height";
    if (h != other.HeightAt(x, x * 0.5f)) ++differ;
  }
  EXPECT_GT(differ, 20);
}

TEST(TerrainShape, CellsPerSideRoundsAndNeverDropsToNone) {
  TerrainShape shape;
  shape.size = 200;
  shape.cellSize = 2;
  EXPECT_EQ(shape.CellsPerSide(), 100);
  shape.cellSize = 3;
  // 200 / 3 is about 66.7, which rounds up to 67. Further down, 200 / 500 = 0.4 would round to 0
  // and is raised to 1, and a cell size of 0 also gives 1.
  EXPECT_EQ(shape.CellsPerSide(), 67);
  shape.cellSize = 0;
  EXPECT_EQ(shape.CellsPerSide(), 1);
  shape.cellSize = 500;
  EXPECT_EQ(shape.CellsPerSide(), 1);
}

}  // namespace
}  // namespace game
