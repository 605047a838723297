/*
 * Checks that colliders made from vertex and index arrays behave rightly in ray casts, overlap
 * queries and contacts, both as bare triangles and as convex hulls. Small builders make a cube or
 * a level grid and hand the arrays to SetMesh on a collider already in the scene. One group of
 * tests first builds a ground and destroys it, then builds others, to show that a shape left
 * behind never answers for the wrong collider, place, height or scale. The last test needs no
 * engine and only validates the fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

MeshCollider& AddCube(Scene& scene, const std::string& name, const Vector3& position) {
  SceneObject& o = scene.CreateObject(name);
  o.node().SetPosition(position);
  MeshCollider& mesh = o.AddComponent<MeshCollider>();
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
  // The cube has a side of 2 centred on its object, so its faces lie 1 from the centre and it
  // rests on a floor at y = 0 with its centre at y = 1.
  CubeMesh(2.0f, vertices, triangles);
  mesh.SetMesh(vertices, triangles);
  return mesh;
}

TEST(MeshCollider, BuiltAtRunTimeFromArraysCollidesWithItsTriangles) {
  TestEngine engine;
  SceneObject& ground = engine.scene().CreateObject("ground");
  MeshCollider& mesh = ground.AddComponent<MeshCollider>();
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::Down())) << "no mesh yet, nothing to hit";
  // One quad of two triangles at y = 0, 10 by 10.
  mesh.SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  // The point (1, 1) lies on the diagonal from (-5, -5) to (5, 5) that both triangles share, so
  // the ray must not slip through the seam. No step comes between SetMesh and this query, so the
  // mesh has to be in the world at once.
  ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down(), &hit));
  EXPECT_EQ(hit.collider, &mesh);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // Both triangles are wound to face up: for 0, 2, 1 the cross product of (10, 0, 10) and (10, 0,
  // 0) points along +y. From below the ray meets their back, and the reported normal must be
  // turned round.
  ASSERT_TRUE(Physics::Raycast({1, -5, 1}, Vector3::Up(), &hit));
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f) << "the normal faces the ray's side";

  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 2, 0}).object();
  AddBody(ball);
  engine.Step(100);
  EXPECT_NEAR(ball.node().position().y, 0.5f, 0.02f) << "a ball rests on the triangles";
}

TEST(MeshCollider, ConvexSwitchWorksOnALiveCollider) {
  TestEngine engine;
  AddFloor(engine.scene());
  MeshCollider& cube = AddCube(engine.scene(), "wreck", {0, 3, 0});
  engine.Step(1);
  // The sphere reaches 0.5 from the centre while the faces are 1 away, so it touches no triangle
  // and can only be found by a test that counts the inside.
  EXPECT_THAT(Physics::OverlapSphere({0, 3, 0}, 0.5f), IsEmpty())
      << "as triangles the cube is only its surface";
  cube.SetConvex(true);
  EXPECT_THAT(Physics::OverlapSphere({0, 3, 0}, 0.5f), ElementsAre(&cube))
      << "as a hull it is solid";

  // Then a body takes it over, as a wreck gets one, and it tumbles onto the floor.
  PhysicsBody& body = cube.object().AddComponent<PhysicsBody>();
  // The push makes it leave its place first; it must still come down and settle on a face, with
  // its centre 1 above the floor.
  body.AddForce({0, 2, 0}, ForceMode::kImpulse);
  engine.Step(150);
  EXPECT_NEAR(cube.node().position().y, 1.0f, 0.05f);
}

TEST(MeshCollider, OnABodyItMovesAsItsHull) {
  TestEngine engine;
  AddFloor(engine.scene());
  MeshCollider& cube = AddCube(engine.scene(), "gun", {0, 3, 0});
  cube.object().AddComponent<PhysicsBody>();  // never switched to convex
  engine.Step(150);
  EXPECT_NEAR(cube.node().position().y, 1.0f, 0.05f);
  const std::vector<DebugShape> shapes = engine->physics().DebugShapes();
  ASSERT_EQ(shapes.size(), 2u);
  // The floor was added first, so entry 1 is the cube. It must be reported as a hull though its
  // own convex switch was never touched.
  EXPECT_TRUE(shapes[1].convex);
}

// A 20 x 20 grid of 1-unit cells at height `y` around the origin, as level ground is made.
void GridMesh(float y, std::vector<Vector3>& vertices, std::vector<int32_t>& triangles) {
  constexpr int kCells = 20;
  // Vertices go row by row, 21 to a row, because 20 cells need 21 lines: 441 in all, from -10 to
  // 10 in x and z. The index arithmetic below relies on this order.
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      vertices.push_back(
          {static_cast<float>(x - kCells / 2), y, static_cast<float>(z - kCells / 2)});
    }
  }
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      const int a = z * (kCells + 1) + x;
      // Adding kCells + 1 moves to the same x in the next row. The first cell gives 0, 21, 1 and
      // 1, 21, 22, both wound to face up.
      triangles.insert(triangles.end(),
                       {a, a + kCells + 1, a + 1, a + 1, a + kCells + 1, a + kCells + 2});
    }
  }
}

// The height `y` goes into the vertices, while position and scale go on the object, so equal
// arrays can still stand at different world heights.
MeshCollider& AddGround(Scene& scene, const std::string& name, const Vector3& position, float y = 0,
                        const Vector3& scale = Vector3::One()) {
  SceneObject& o = scene.CreateObject(name);
  o.node().SetPosition(position);
  o.node().SetLocalScale(scale);
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
  GridMesh(y, vertices, triangles);
  MeshCollider& mesh = o.AddComponent<MeshCollider>();
  mesh.SetMesh(vertices, triangles);
  return mesh;
}

// Builds a ground into the world and destroys it, as a level's unload does.
void LeaveGroundBehind(TestEngine& engine) {
  SceneObject& gone = AddGround(engine.scene(), "gone", {}).object();
  // The step gives the ground a turn in the running world before it is destroyed; the one after
  // the destruction lets the world settle without it.
  engine.Step(1);
  engine.scene().DestroyImmediate(gone);
  engine.Step(1);
  EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Down())) << "the old ground is gone";
}

// A level loading again builds the same ground; the world hands the new collider the shape the
// old one left. Whatever it reuses must collide as the new collider, and only as it.
TEST(MeshCollider, GroundBuiltAgainAfterTheOldOneWentIsTheNewCollidersOwn) {
  TestEngine engine;
  LeaveGroundBehind(engine);
  MeshCollider& ground = AddGround(engine.scene(), "ground", {});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down(), &hit));
  EXPECT_EQ(hit.collider, &ground);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  EXPECT_THAT(Physics::OverlapSphere({1, 0, 1}, 0.5f), ElementsAre(&ground));
  // The point (0.5, 0.5) is the middle of a cell, right on the cut between its two triangles, yet
  // landing there must count as a single touch of the ground.
  SphereCollider& ball = AddSphere(engine.scene(), "ball", {0.5f, 2, 0.5f});
  ContactRecorder& recorder = ball.object().AddComponent<ContactRecorder>();
  AddBody(ball.object());
  engine.Step(100);
  EXPECT_NEAR(ball.node().position().y, 0.5f, 0.02f) << "it rests on the ground";
  EXPECT_THAT(recorder.events, ElementsAre("hit ground"));
}

TEST(MeshCollider, EachOfTwoGroundsWithOneMeshHasItsOwnShape) {
  TestEngine engine;
  LeaveGroundBehind(engine);
  // The old ground stood at the origin. These two cover x from -40 to -20 and from 20 to 40, so a
  // ray down at -30 or 30 can meet only one of them, and a shape left at the old place would be
  // missed.
  MeshCollider& west = AddGround(engine.scene(), "west", {-30, 0, 0});
  MeshCollider& east = AddGround(engine.scene(), "east", {30, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-30, 5, 0}, Vector3::Down(), &hit));
  EXPECT_EQ(hit.collider, &west);
  ASSERT_TRUE(Physics::Raycast({30, 5, 0}, Vector3::Down(), &hit));
  EXPECT_EQ(hit.collider, &east);
  EXPECT_THAT(Physics::OverlapSphere({30, 0, 0}, 0.5f), ElementsAre(&east));
  // If both colliders shared one shape, switching west off would take east out of the world too.
  west.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({-30, 5, 0}, Vector3::Down()));
  EXPECT_TRUE(Physics::Raycast({30, 5, 0}, Vector3::Down())) << "east keeps its own";
}

TEST(MeshCollider, GroundThatDiffersFromTheOldOneIsBuiltAfresh) {
  struct Case {
    const char* what;
    float y;
    Vector3 scale;
    float expectedHit;
  };
  // The old ground had height 0 and scale 1. The first case repeats it, the second moves it by
  // 0.001, a hundred times the tolerance of the check, and the third needs a height other than 0
  // for the scale to show: 1 times 3 gives 3.
  for (const Case& c :
       {Case{"the same", 0, Vector3::One(), 0}, Case{"its heights", 0.001f, Vector3::One(), 0.001f},
        Case{"its object's scale", 1, {1, 3, 1}, 3}}) {
    // Each case gets a new engine, so the only ground left behind is the one made here, not that
    // of the case before.
    TestEngine engine;
    LeaveGroundBehind(engine);
    AddGround(engine.scene(), "new", {}, c.y, c.scale);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down(), &hit)) << c.what;
    EXPECT_NEAR(hit.point.y, c.expectedHit, 1e-5f) << c.what;
  }
}

TEST(MeshCollider, RejectsTrianglesNamingMissingVertices) {
  MeshCollider mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh.triangles = {0, 1, 2};
  EXPECT_EQ(mesh.ValidateFields(), "");
  mesh.triangles = {0, 1};
  EXPECT_THAT(mesh.ValidateFields(), ::testing::HasSubstr("three indices"));
  // Three vertices allow the indices 0 to 2, so 3 is the first one out of range. The count is
  // right this time, which leaves the index as the only reason to refuse.
  mesh.triangles = {0, 1, 3};
  EXPECT_THAT(mesh.ValidateFields(), ::testing::HasSubstr("index 3"));
}

}  // namespace
}  // namespace fw::test
