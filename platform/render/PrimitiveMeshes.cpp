/*
 * Generates vertices and clockwise triangles for the built-in shapes. BuildPrimitiveMesh picks the
 * shape, the Add functions append to one Geometry, and ToMesh copies the result into a new Mesh.
 * Curved parts and discs offset their indices by the vertices already present, which lets the
 * cylinder join a side and two discs. The box has sides of 1; the round shapes have radius 0.5,
 * with the capsule and cylinder 2 high; the plane is 10 by 10.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/Mesh.h"

namespace fw {

namespace {

constexpr float kRadius = 0.5f;
constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 16;     // from pole to pole

/// Collects vertices and triangles, then hands them to a mesh in one go.
struct Geometry {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int32_t> triangles;

  int32_t Add(const Vector3& position, const Vector3& normal, const Vector2& coordinate) {
    positions.push_back(position);
    normals.push_back(normal);
    uv.push_back(coordinate);
    return static_cast<int32_t>(positions.size() - 1);
  }
  void Triangle(int32_t a, int32_t b, int32_t c) { triangles.insert(triangles.end(), {a, b, c}); }

  std::shared_ptr<Mesh> ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    // Positions go first: SetVertices drops normals and coordinates of a different count, and the
    // triangles must index vertices that exist.
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
    return mesh;
  }
};

/// One face of the box: its outward normal and the axes a viewer outside sees as right and up.
struct BoxFace {
  Vector3 normal, right, up;
};

void AddBox(Geometry& g) {
  const BoxFace faces[] = {
      {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
      {Vector3::Back(), Vector3::Right(), Vector3::Up()},
      {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
      {Vector3::Left(), Vector3::Back(), Vector3::Up()},
      {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
      {Vector3::Down(), Vector3::Right(), Vector3::Back()},
  };
  for (const BoxFace& f : faces) {
    const Vector3 c = f.normal * 0.5f;
    const Vector3 u = f.right * 0.5f;
    const Vector3 v = f.up * 0.5f;
    // Every face has its own four corners, 24 in all, because a corner shared by three faces could
    // hold only one normal and one coordinate.
    const int32_t p00 = g.Add(c - u - v, f.normal, {0, 0});
    const int32_t p10 = g.Add(c + u - v, f.normal, {1, 0});
    const int32_t p01 = g.Add(c - u + v, f.normal, {0, 1});
    const int32_t p11 = g.Add(c + u + v, f.normal, {1, 1});
    // On the Back face p01 - p00 points up and p10 - p00 points right; Cross(up, right) is -Z, the
    // face's normal, so the front is outside.
    g.Triangle(p00, p01, p10);
    g.Triangle(p10, p01, p11);
  }
}

/// A ring of latitude of a round shape: polar angle from +Y and the height it is lifted by.
struct Row {
  float polar;
  float lift;
};

/// Rows of vertices around Y, joined top to bottom; rows at the poles make fans.
void AddRoundSurface(Geometry& g, const std::vector<Row>& rows, float v0, float v1) {
  const int32_t first = static_cast<int32_t>(g.positions.size());
  const int32_t stride = kSegments + 1;  // the seam column is duplicated for its coordinates
  for (size_t r = 0; r < rows.size(); ++r) {
    const float sinPolar = std::sin(rows[r].polar);
    const float cosPolar = std::cos(rows[r].polar);
    // Needs at least two rows, or this divides by zero. v advances by row, not by height: the
    // capsule's 18 rows give its straight band 1/17 of the texture, the same as each curved band.
    const float v = v0 + (v1 - v0) * static_cast<float>(r) / static_cast<float>(rows.size() - 1);
    for (int s = 0; s <= kSegments; ++s) {
      const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
      // Already unit length, so scaled by kRadius it is also the offset from the centre; the lift
      // moves the position and leaves the normal alone.
      const Vector3 normal(sinPolar * std::cos(around), cosPolar, sinPolar * std::sin(around));
      g.Add(normal * kRadius + Vector3(0, rows[r].lift, 0), normal,
            {static_cast<float>(s) / kSegments, v});
    }
  }
  auto at = [&](size_t r, int s) { return first + static_cast<int32_t>(r) * stride + s; };
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    // All columns of a pole row meet in one point, so one triangle of each quad there would have
    // no area and is left out. The sphere gets 14 full bands of 48 triangles and two fans of 24,
    // 720 in all. The last row reaches pi exactly, since its scaling is by powers of two.
    const bool topPole = rows[r].polar <= 0.0f;
    const bool bottomPole = rows[r + 1].polar >= std::numbers::pi_v<float>;
    for (int s = 0; s < kSegments; ++s) {
      if (!bottomPole) g.Triangle(at(r + 1, s + 1), at(r + 1, s), at(r, s + 1));
      if (!topPole) g.Triangle(at(r, s + 1), at(r + 1, s), at(r, s));
    }
  }
}

// Both halves include the equator, nine rows each, so the capsule has that ring twice, at heights
// 0.5 and -0.5.
std::vector<Row> Hemisphere(bool top, float lift) {
  std::vector<Row> rows;
  const float half = std::numbers::pi_v<float> / 2;
  for (int i = 0; i <= kRings / 2; ++i) {
    const float t = static_cast<float>(i) / (kRings / 2);
    rows.push_back({top ? half * t : half + half * t, lift});
  }
  return rows;
}

void AddDisc(Geometry& g, float height, bool facingUp) {
  const Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
  const int32_t centre = g.Add({0, height, 0}, normal, {0.5f, 0.5f});
  // The rim vertices are the disc's own: the cylinder's side has vertices at the same places, but
  // with sideways normals.
  const int32_t first = static_cast<int32_t>(g.positions.size());
  for (int s = 0; s <= kSegments; ++s) {
    const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
    const float x = std::cos(around);
    const float z = std::sin(around);
    g.Add({x * kRadius, height, z * kRadius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
  }
  for (int s = 0; s < kSegments; ++s) {
    // The rim runs from +X toward +Z, and Cross(+Z, +X) is +Y, so a disc facing up takes s + 1
    // before s and one facing down the reverse.
    if (facingUp) {
      g.Triangle(centre, first + s + 1, first + s);
    } else {
      g.Triangle(centre, first + s, first + s + 1);
    }
  }
}

void AddPlane(Geometry& g) {
  constexpr int kCells = 10;
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      // 11 by 11 vertices one unit apart, from -5 to 5 on both axes, make 100 cells and 200
      // triangles, all facing up.
      g.Add({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::Up(),
            {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
    }
  }
  // Must match the loops above, where x runs fastest: at(0, 1) is 11.
  auto at = [](int x, int z) { return static_cast<int32_t>(z * (kCells + 1) + x); };
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      g.Triangle(at(x, z), at(x, z + 1), at(x + 1, z));
      g.Triangle(at(x + 1, z), at(x, z + 1), at(x + 1, z + 1));
    }
  }
}

}  // namespace

std::shared_ptr<Mesh> BuildPrimitiveMesh(PrimitiveShape shape) {
  Geometry g;
  switch (shape) {
    case PrimitiveShape::kBox:
      AddBox(g);
      break;
    case PrimitiveShape::kSphere: {
      std::vector<Row> rows;
      for (int i = 0; i <= kRings; ++i) {
        rows.push_back({std::numbers::pi_v<float> * static_cast<float>(i) / kRings, 0.0f});
      }
      AddRoundSurface(g, rows, 1.0f, 0.0f);
      break;
    }
    case PrimitiveShape::kCapsule: {
      // Two hemispheres 1 apart; the band between their equators is the straight part.
      std::vector<Row> rows = Hemisphere(true, 0.5f);
      for (const Row& row : Hemisphere(false, -0.5f)) rows.push_back(row);
      AddRoundSurface(g, rows, 1.0f, 0.0f);
      break;
    }
    case PrimitiveShape::kCylinder: {
      const float side = std::numbers::pi_v<float> / 2;
      // Two rows at the equator's angle give a straight wall with level normals; neither is a
      // pole, so every quad keeps both triangles.
      AddRoundSurface(g, {{side, 1.0f}, {side, -1.0f}}, 1.0f, 0.0f);
      AddDisc(g, 1.0f, true);
      AddDisc(g, -1.0f, false);
      break;
    }
    case PrimitiveShape::kPlane:
      AddPlane(g);
      break;
  }
  return g.ToMesh();
}

}  // namespace fw
