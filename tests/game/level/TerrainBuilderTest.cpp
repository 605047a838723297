#include "game/level/TerrainBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

// A 20 x 20 map of 2-unit cells: land 2 high with a round pond (bed at -3) in its south-west
// quarter and a hill (up to 6) in its north-east one.
class TerrainBuilderTest : public ::testing::Test {
 protected:
  TerrainBuilderTest() {
    fw::SceneObject& land = engine.scene().CreateObject("Terrain");
    land.SetActive(false);
    land.SetTag("Ground");
    land.SetLayer(6);
    ground = &land.AddComponent<fw::MeshCollider>();
    builder = &land.AddComponent<TerrainBuilder>();
    TerrainShape& shape = builder->shape;
    shape.size = 20;
    shape.cellSize = 2;
    shape.landHeight = 2;
    shape.noiseHeight = 0;
    shape.bedHeight = -3;
    shape.coastInset = -100;
    shape.coastWobble = 0;
    shape.hills.push_back({{4, 4}, 6, 4});
    shape.waters.push_back({{{-5, -5}}, 2, 1});
    builder->ground = ground;
    for (const char* name : {"Low", "Middle", "High"}) {
      fw::SceneObject& band = engine.scene().CreateObject(name, &land.node());
      holders.push_back(&band.AddComponent<fw::MeshHolder>());
    }
    builder->bands = {{0, holders[0]}, {4, holders[1]}, {1000, holders[2]}};
    land.SetActive(true);  // the builder runs at the object's creation
  }

  // Whether `mesh` has a triangle whose middle lies within a unit of (x, z).
  static bool HasTriangleAt(const fw::Mesh& mesh, float x, float z) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      const fw::Vector3 mid = (v[static_cast<size_t>(t[i])] + v[static_cast<size_t>(t[i + 1])] +
                               v[static_cast<size_t>(t[i + 2])]) /
                              3.0f;
      if (std::abs(mid.x - x) < 1 && std::abs(mid.z - z) < 1) return true;
    }
    return false;
  }

  fw::test::TestEngine engine;
  fw::MeshCollider* ground = nullptr;
  TerrainBuilder* builder = nullptr;
  std::vector<fw::MeshHolder*> holders;
};

TEST_F(TerrainBuilderTest, TheGroundColliderFollowsTheShape) {
  struct Case {
    float x, z;
  };
  for (const Case c : {Case{0, 0}, Case{5, 5}, Case{6, 4}, Case{-8, 7}}) {
    fw::RaycastHit hit;
    ASSERT_TRUE(fw::Physics::Raycast({c.x, 50, c.z}, fw::Vector3::Down(), &hit)) << c.x << c.z;
    EXPECT_EQ(hit.collider, ground);
    EXPECT_TRUE(hit.object()->CompareTag("Ground"));
    // The grid's cells are flat between their corners: close to the shape, exact on a corner.
    EXPECT_NEAR(hit.point.y, builder->shape.HeightAt(c.x, c.z), 0.6f) << c.x << ", " << c.z;
  }
  fw::RaycastHit top;
  ASSERT_TRUE(fw::Physics::Raycast({4, 50, 4}, fw::Vector3::Down(), &top));
  EXPECT_NEAR(top.point.y, 6, 1e-4f) << "on a grid corner";
  EXPECT_GT(top.normal.y, 0.5f) << "the triangles face up";
}

TEST_F(TerrainBuilderTest, TheBedUnderTheWaterGetsNoCollider) {
  // The pond's bed lies at -3, more than colliderDepth (1) below the water at 0.
  EXPECT_FALSE(
      fw::Physics::Raycast({-5, 50, -5}, fw::Vector3::Down(), nullptr, 100, fw::LayerMask::Of(6)));
  EXPECT_TRUE(
      fw::Physics::Raycast({-1, 50, -1}, fw::Vector3::Down(), nullptr, 100, fw::LayerMask::Of(6)))
      << "the land around it has one";
}

TEST_F(TerrainBuilderTest, EveryTriangleGoesToTheBandOfItsMeanHeight) {
  const fw::Mesh& low = *holders[0]->mesh();
  const fw::Mesh& middle = *holders[1]->mesh();
  const fw::Mesh& high = *holders[2]->mesh();
  EXPECT_TRUE(HasTriangleAt(low, -5, -5)) << "the pond's bed";
  EXPECT_TRUE(HasTriangleAt(middle, 0, 0)) << "open land";
  EXPECT_TRUE(HasTriangleAt(high, 5, 5)) << "the hilltop";
  EXPECT_FALSE(HasTriangleAt(middle, 5, 5));
  EXPECT_FALSE(HasTriangleAt(low, 0, 0));
  const size_t triangles =
      (low.triangles().size() + middle.triangles().size() + high.triangles().size()) / 3;
  EXPECT_EQ(triangles, 10u * 10u * 2u) << "each of the 100 cells once, as two triangles";
  EXPECT_EQ(low.vertexCount(), 11u * 11u);
  for (const fw::Vector3& normal : middle.normals()) EXPECT_GT(normal.y, 0) << "lit from above";
}

}  // namespace
}  // namespace game
