/*
 * Turns the shape into meshes: it samples heights on a grid, derives vertices, normals and texture
 * coordinates from them, then sorts the triangles into one collider list and one list per band.
 * Waking runs the whole build. The collider and the bands' meshes receive the same full vertex
 * array and differ in their indices, so an index means the same vertex in each of them.
 */
#include "game/level/TerrainBuilder.h"

#include <algorithm>
#include <memory>

namespace game {

void TerrainBuilder::Fields(fw::FieldVisitor& v) {
  v("shape", shape);
  v("waterLevel", waterLevel);
  v("colliderDepth", colliderDepth);
  v("ground", ground);
  v("bands", bands);
}

void TerrainBuilder::Awake() {
  Build();
}

void TerrainBuilder::Build() {
  const int32_t cells = shape.CellsPerSide();
  // A row of cells has one more vertex than cells: size 200 with cellSize 2 gives 100 cells, 101
  // vertices, step 2 and origin -100.
  const int32_t side = cells + 1;
  const float step = shape.size / static_cast<float>(cells);
  const float origin = -shape.size * 0.5f;

  // Heights on the grid, one ring wider than the map so every normal has both neighbours.
  const int32_t wide = side + 2;
  std::vector<float> heights(static_cast<size_t>(wide * wide));
  // Valid indices run from -1 to `side`; the + 1 shifts the outer ring to row and column 0 of the
  // buffer.
  const auto height = [&](int32_t ix, int32_t iz) -> float& {
    return heights[static_cast<size_t>((iz + 1) * wide + ix + 1)];
  };
  for (int32_t iz = -1; iz <= side; ++iz) {
    for (int32_t ix = -1; ix <= side; ++ix) {
      height(ix, iz) = shape.HeightAt(origin + static_cast<float>(ix) * step,
                                      origin + static_cast<float>(iz) * step);
    }
  }

  std::vector<fw::Vector3> vertices;
  std::vector<fw::Vector3> normals;
  std::vector<fw::Vector2> uv;
  vertices.reserve(static_cast<size_t>(side * side));
  normals.reserve(vertices.capacity());
  uv.reserve(vertices.capacity());
  for (int32_t iz = 0; iz < side; ++iz) {
    for (int32_t ix = 0; ix < side; ++ix) {
      vertices.emplace_back(origin + static_cast<float>(ix) * step, height(ix, iz),
                            origin + static_cast<float>(iz) * step);
      // Central difference: the two neighbours lie two steps apart. A surface y = h(x, z) has the
      // normal (-dh/dx, 1, -dh/dz), so level ground gives (0, 1, 0).
      const float dx = (height(ix + 1, iz) - height(ix - 1, iz)) / (2 * step);
      const float dz = (height(ix, iz + 1) - height(ix, iz - 1)) / (2 * step);
      normals.push_back(fw::Vector3(-dx, 1, -dz).Normalized());
      uv.emplace_back(static_cast<float>(ix) / static_cast<float>(cells),
                      static_cast<float>(iz) / static_cast<float>(cells));
    }
  }

  std::vector<int32_t> solid;
  std::vector<std::vector<int32_t>> banded(bands.size());
  const auto add = [&](int32_t a, int32_t b, int32_t c) {
    const float ya = vertices[static_cast<size_t>(a)].y;
    const float yb = vertices[static_cast<size_t>(b)].y;
    const float yc = vertices[static_cast<size_t>(c)].y;
    // One corner above the limit keeps the whole triangle. With waterLevel 0 and colliderDepth 1,
    // corners at -2, -2 and -0.5 stay solid, three at -2 do not.
    if (std::max({ya, yb, yc}) > waterLevel - colliderDepth) solid.insert(solid.end(), {a, b, c});
    if (bands.empty()) return;
    const float mean = (ya + yb + yc) / 3;
    // Stops at the first band whose `below` exceeds the mean, so the bands must ascend; a mean
    // equal to `below` moves on. The last band's `below` is not consulted.
    size_t band = 0;
    while (band + 1 < bands.size() && mean >= bands[band].below) ++band;
    banded[band].insert(banded[band].end(), {a, b, c});
  };
  for (int32_t iz = 0; iz < cells; ++iz) {
    for (int32_t ix = 0; ix < cells; ++ix) {
      const int32_t at = iz * side + ix;
      // Clockwise seen from above, so both triangles face up.
      add(at, at + side, at + 1);
      add(at + 1, at + side, at + side + 1);
    }
  }

  if (ground) ground->SetMesh(vertices, solid);
  for (size_t i = 0; i < bands.size(); ++i) {
    if (!bands[i].mesh) continue;
    auto mesh = std::make_shared<fw::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetTriangles(banded[i]);
    bands[i].mesh->SetMesh(std::move(mesh));
  }
}

}  // namespace game
