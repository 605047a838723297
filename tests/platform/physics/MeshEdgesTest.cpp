// The inner edges found for a triangle mesh are the very ones Bullet's own utility finds by
// walking the mesh's tree: every entry, every flag, every angle bit for bit, whatever the
// layout of the mesh's arrays.

#include "platform/physics/bullet/MeshEdges.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fw::test {
namespace {

using detail::MeshEdges;

// One sub-part of a mesh, in the array layouts Bullet reads: float or double vertices, 32- or
// 16-bit indices.
struct SubPart {
  std::vector<float> floats;
  std::vector<double> doubles;
  std::vector<int32_t> ints;
  std::vector<uint16_t> shorts;
};

// Sub-parts and Bullet's view of them; the view points into them, so a mesh stays put.
struct BulletMesh {
  std::vector<SubPart> parts;
  btTriangleIndexVertexArray view;
};

struct MeshOptions {
  int cellsX = 16;
  int cellsZ = 12;
  bool weld = true;             // neighbours share vertices; else each triangle has its own
  float nudge = 0;              // moves unwelded copies apart, by this fraction of the way out
  bool doubles = false;         // double vertices
  bool shorts = false;          // 16-bit indices
  int subParts = 1;             // the grid's columns split into this many sub-parts
  bool degenerates = false;     // adds a triangle with a repeated corner and a flat sliver
  bool largeNeighbour = false;  // adds a triangle on the grid's edge, its bounds over every cell
  btVector3 scaling{1, 1, 1};
};

// Rolling ground, so that the edges between triangles bend both ways.
double Height(double x, double z) {
  return 0.6 * std::sin(0.9 * x) * std::cos(0.7 * z) + 0.25 * std::sin(2.3 * x + 1.1 * z);
}

struct Position {
  double x, y, z;
};

void AddVertex(SubPart& part, const Position& p, bool doubles) {
  if (doubles) {
    part.doubles.insert(part.doubles.end(), {p.x, p.y, p.z});
  } else {
    part.floats.insert(part.floats.end(),
                       {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
  }
}

void AddIndex(SubPart& part, int index, bool shorts) {
  if (shorts) {
    part.shorts.push_back(static_cast<uint16_t>(index));
  } else {
    part.ints.push_back(index);
  }
}

// Bullet's view of `parts`, laid out as `o` says.
std::unique_ptr<BulletMesh> MeshOf(std::vector<SubPart> parts, const MeshOptions& o) {
  auto mesh = std::make_unique<BulletMesh>();
  mesh->parts = std::move(parts);
  for (const SubPart& part : mesh->parts) {
    btIndexedMesh indexed;
    const size_t indices = o.shorts ? part.shorts.size() : part.ints.size();
    indexed.m_numTriangles = static_cast<int>(indices / 3);
    indexed.m_triangleIndexBase = o.shorts
                                      ? reinterpret_cast<const unsigned char*>(part.shorts.data())
                                      : reinterpret_cast<const unsigned char*>(part.ints.data());
    indexed.m_triangleIndexStride =
        static_cast<int>(3 * (o.shorts ? sizeof(uint16_t) : sizeof(int32_t)));
    indexed.m_numVertices =
        static_cast<int>((o.doubles ? part.doubles.size() : part.floats.size()) / 3);
    indexed.m_vertexBase = o.doubles ? reinterpret_cast<const unsigned char*>(part.doubles.data())
                                     : reinterpret_cast<const unsigned char*>(part.floats.data());
    indexed.m_vertexStride = static_cast<int>(3 * (o.doubles ? sizeof(double) : sizeof(float)));
    indexed.m_vertexType = o.doubles ? PHY_DOUBLE : PHY_FLOAT;
    mesh->view.addIndexedMesh(indexed, o.shorts ? PHY_SHORT : PHY_INTEGER);
  }
  mesh->view.setScaling(o.scaling);
  return mesh;
}

// Triangles with three vertices of their own each, three points per triangle.
SubPart UnweldedSubPart(const std::vector<Position>& corners, const MeshOptions& o) {
  SubPart part;
  for (size_t c = 0; c < corners.size(); ++c) {
    const size_t first = c / 3 * 3;
    const Position centre{(corners[first].x + corners[first + 1].x + corners[first + 2].x) / 3,
                          (corners[first].y + corners[first + 1].y + corners[first + 2].y) / 3,
                          (corners[first].z + corners[first + 1].z + corners[first + 2].z) / 3};
    const Position& p = corners[c];
    AddVertex(part,
              {p.x + (p.x - centre.x) * o.nudge, p.y + (p.y - centre.y) * o.nudge,
               p.z + (p.z - centre.z) * o.nudge},
              o.doubles);
    AddIndex(part, static_cast<int>(c), o.shorts);
  }
  return part;
}

// Two triangles per cell of a grid of 1.25-unit cells over the rolling ground.
std::unique_ptr<BulletMesh> BumpyGridMesh(const MeshOptions& o) {
  std::vector<SubPart> parts;
  const auto at = [](int x, int z) {
    return Position{1.25 * x, Height(1.25 * x, 1.25 * z), 1.25 * z};
  };
  for (int p = 0; p < o.subParts; ++p) {
    const int x0 = o.cellsX * p / o.subParts;
    const int x1 = o.cellsX * (p + 1) / o.subParts;
    std::vector<Position> corners;  // three per triangle
    for (int z = 0; z < o.cellsZ; ++z) {
      for (int x = x0; x < x1; ++x) {
        corners.insert(corners.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
        corners.insert(corners.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
      }
    }
    SubPart& part = parts.emplace_back(o.weld ? SubPart{} : UnweldedSubPart(corners, o));
    if (o.weld) {
      const int columns = x1 - x0 + 1;
      for (int z = 0; z <= o.cellsZ; ++z) {
        for (int x = x0; x <= x1; ++x) AddVertex(part, at(x, z), o.doubles);
      }
      for (int z = 0; z < o.cellsZ; ++z) {
        for (int x = 0; x < x1 - x0; ++x) {
          const int a = z * columns + x;
          for (int i : {a, a + columns, a + 1, a + 1, a + columns, a + columns + 1}) {
            AddIndex(part, i, o.shorts);
          }
        }
      }
    }
    std::vector<Position> extra;  // three per triangle, welded or not
    if (o.degenerates && p == 0) {
      // A triangle with one corner twice, and a flat sliver along a grid edge that would
      // otherwise look like a neighbour of the triangles on that edge.
      const Position a = at(2, 2);
      const Position b = at(3, 2);
      extra.insert(extra.end(), {a, b, a, a, b, Position{(a.x + b.x) / 2, (a.y + b.y) / 2, a.z}});
    }
    if (o.largeNeighbour && p == 0) {
      extra.insert(extra.end(), {at(0, 0), at(1, 0), Position{40, -30, -40}});
    }
    const size_t vertices = (o.doubles ? part.doubles.size() : part.floats.size()) / 3;
    for (size_t i = 0; i < extra.size(); ++i) {
      AddVertex(part, extra[i], o.doubles);
      AddIndex(part, static_cast<int>(vertices + i), o.shorts);
    }
  }
  return MeshOf(std::move(parts), o);
}

uint32_t AngleBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

struct MeshCase {
  const char* name;
  MeshOptions options;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const MeshCase& c, std::ostream* os) {
  *os << c.name;
}

MeshOptions OptionsWith(void (*change)(MeshOptions&)) {
  MeshOptions o;
  change(o);
  return o;
}

class MeshEdgesPrepare : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshEdgesPrepare, FindsTheSameEdgesAsBulletsTreeWalk) {
  const std::unique_ptr<BulletMesh> mesh = BumpyGridMesh(GetParam().options);
  btBvhTriangleMeshShape walked(&mesh->view, true);
  btTriangleInfoMap expected;
  btGenerateInternalEdgeInfo(&walked, &expected);
  ASSERT_GT(expected.size(), 0) << "the mesh has inner edges";

  btBvhTriangleMeshShape shape(&mesh->view, true);
  btTriangleInfoMap edges;
  MeshEdges::Prepare(shape, edges);
  EXPECT_EQ(shape.getTriangleInfoMap(), &edges);

  ASSERT_EQ(edges.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    const int key = expected.getKeyAtIndex(i).getUid1();
    const btTriangleInfo& want = *expected.getAtIndex(i);
    const btTriangleInfo* got = edges.find(btHashInt(key));
    ASSERT_NE(got, nullptr) << "triangle key " << key;
    EXPECT_EQ(got->m_flags, want.m_flags) << "triangle key " << key;
    EXPECT_EQ(AngleBits(got->m_edgeV0V1Angle), AngleBits(want.m_edgeV0V1Angle))
        << "triangle key " << key;
    EXPECT_EQ(AngleBits(got->m_edgeV1V2Angle), AngleBits(want.m_edgeV1V2Angle))
        << "triangle key " << key;
    EXPECT_EQ(AngleBits(got->m_edgeV2V0Angle), AngleBits(want.m_edgeV2V0Angle))
        << "triangle key " << key;
  }
}

const MeshCase kMeshCases[] = {
    {"BumpyGrid", MeshOptions{}},
    {"Scaled", OptionsWith([](MeshOptions& o) {
       o.scaling = {1.3f, 0.7f, 2.1f};
     })},
    {"Unwelded", OptionsWith([](MeshOptions& o) { o.weld = false; })},
    // Copies of one vertex a little apart, still within the weld distance: some lie just
    // outside the bounds of the triangle asking for its neighbours.
    {"UnweldedApart", OptionsWith([](MeshOptions& o) {
       o.weld = false;
       o.nudge = 2e-5f;
     })},
    {"Degenerate", OptionsWith([](MeshOptions& o) { o.degenerates = true; })},
    {"LargeNeighbour", OptionsWith([](MeshOptions& o) { o.largeNeighbour = true; })},
    // Doubles narrowed to float, then scaled: the order of the two matters to the bit.
    {"DoublesShortIndicesInTwoSubParts", OptionsWith([](MeshOptions& o) {
       o.doubles = true;
       o.shorts = true;
       o.subParts = 2;
       o.scaling = {1.3f, 0.7f, 2.1f};
     })},
};

INSTANTIATE_TEST_SUITE_P(Meshes, MeshEdgesPrepare, ::testing::ValuesIn(kMeshCases),
                         [](const ::testing::TestParamInfo<MeshCase>& info) {
                           return std::string(info.param.name);
                         });

// The entry Bullet finds for `first` in a mesh of `first` and `second` alone.
btTriangleInfo PairEntry(const Position (&first)[3], const Position (&second)[3]) {
  const std::unique_ptr<BulletMesh> mesh = MeshOf(
      {UnweldedSubPart({first[0], first[1], first[2], second[0], second[1], second[2]}, {})}, {});
  btBvhTriangleMeshShape shape(&mesh->view, true);
  btTriangleInfoMap edges;
  btGenerateInternalEdgeInfo(&shape, &edges);
  const btTriangleInfo* entry = edges.find(btHashInt(0));
  return entry ? *entry : btTriangleInfo();
}

// A floor triangle, one beyond its edge and a fin standing on that edge. Which neighbour
// gives a triangle its angle on the edge depends on the order the neighbours come in, so
// either is right; the flags of both are kept whatever the order.
TEST(MeshEdges, OnAnEdgeOfThreeTrianglesTheAngleIsToOneOfTheNeighbours) {
  const Position a{0, 0, 0};
  const Position b{0, 0, 2};
  const Position triangles[3][3] = {{a, b, {2, 0, 1}}, {b, a, {-2, 0.3, 1}}, {a, b, {-1, 2, 1}}};
  std::vector<Position> corners;
  for (const auto& t : triangles) corners.insert(corners.end(), {t[0], t[1], t[2]});
  const std::unique_ptr<BulletMesh> mesh = MeshOf({UnweldedSubPart(corners, {})}, {});
  btBvhTriangleMeshShape walked(&mesh->view, true);
  btTriangleInfoMap expected;
  btGenerateInternalEdgeInfo(&walked, &expected);
  btBvhTriangleMeshShape shape(&mesh->view, true);
  btTriangleInfoMap edges;
  MeshEdges::Prepare(shape, edges);

  ASSERT_EQ(edges.size(), 3);
  for (int t = 0; t < 3; ++t) {
    const btTriangleInfo toNext = PairEntry(triangles[t], triangles[(t + 1) % 3]);
    const btTriangleInfo toLast = PairEntry(triangles[t], triangles[(t + 2) % 3]);
    const btTriangleInfo* got = edges.find(btHashInt(t));
    const btTriangleInfo* walkedEntry = expected.find(btHashInt(t));
    ASSERT_NE(got, nullptr) << "triangle " << t;
    ASSERT_NE(walkedEntry, nullptr) << "triangle " << t;
    EXPECT_EQ(got->m_flags, walkedEntry->m_flags) << "triangle " << t;
    EXPECT_EQ(got->m_flags, toNext.m_flags | toLast.m_flags) << "triangle " << t;
    for (float btTriangleInfo::*angle :
         {&btTriangleInfo::m_edgeV0V1Angle, &btTriangleInfo::m_edgeV1V2Angle,
          &btTriangleInfo::m_edgeV2V0Angle}) {
      EXPECT_TRUE(AngleBits(got->*angle) == AngleBits(toNext.*angle) ||
                  AngleBits(got->*angle) == AngleBits(toLast.*angle))
          << "triangle " << t << ": " << got->*angle << " is neither " << toNext.*angle << " nor "
          << toLast.*angle;
    }
  }
}

}  // namespace
}  // namespace fw::test
