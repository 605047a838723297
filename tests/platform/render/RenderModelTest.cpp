/*
 * Checks which renderers of a scene end up in a RenderFrame and how a LineRenderer turns its
 * points into world points. The tests build objects in a fresh TestEngine, call
 * RenderModel::Collect without running a frame, and compare the result with the placements they
 * set. Collect has two forms, one returning a new frame and one refilling a frame the caller
 * passes in, and the first test uses both on the same scene.
 */
#include <gtest/gtest.h>

#include "platform/render.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

TEST(RenderModel, CollectsWhatIsVisibleWithWorldPlacementAndColour) {
  TestEngine engine;
  Scene& scene = engine.scene();
  SceneObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.node().SetPosition({0, 5, -10});
  cameraObject.AddComponent<Camera>().backgroundColor = Color::Black();

  SceneObject& crate = scene.CreateObject("Crate");
  crate.node().SetPosition({1, 2, 3});
  crate.AddComponent<MeshHolder>().primitive = "Box";
  crate.AddComponent<MeshRenderer>().SetColor(Color::Green());

  SceneObject& hidden = scene.CreateObject("Hidden");
  hidden.AddComponent<MeshHolder>().primitive = "Sphere";
  hidden.AddComponent<MeshRenderer>().SetEnabled(false);
  SceneObject& inactive = scene.CreateObject("Inactive");
  inactive.AddComponent<MeshHolder>().primitive = "Sphere";
  inactive.AddComponent<MeshRenderer>();
  inactive.SetActive(false);
  scene.CreateObject("NoMesh").AddComponent<MeshRenderer>();

  // The rope's points are relative to its node, so the node's height of 10 is added to each: y = 0
  // becomes 10 and y = -3 becomes 7.
  SceneObject& rope = scene.CreateObject("Rope");
  rope.node().SetPosition({0, 10, 0});
  auto& line = rope.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.SetPositions(std::vector<Vector3>{{0, 0, 0}, {0, -3, 0}});
  line.startColor = Color::Red();
  line.SetWidth(0.1f);

  const RenderFrame frame = RenderModel::Collect(scene);
  ASSERT_TRUE(frame.view.has_value());
  EXPECT_EQ(frame.view->position, Vector3(0, 5, -10));
  EXPECT_EQ(frame.view->background, Color::Black());
  ASSERT_EQ(frame.meshes.size(), 1u) << "hidden, inactive and mesh-less renderers draw nothing";
  EXPECT_EQ(frame.meshes[0].mesh.get(), Mesh::Primitive(PrimitiveShape::kBox).get());
  EXPECT_EQ(frame.meshes[0].color, Color::Green());
  EXPECT_EQ(frame.meshes[0].localToWorld.MultiplyPoint3x4(Vector3::Zero()), Vector3(1, 2, 3));
  ASSERT_EQ(frame.lines.size(), 1u);
  EXPECT_EQ(frame.lines[0].points, (std::vector<Vector3>{{0, 10, 0}, {0, 7, 0}}));
  EXPECT_EQ(frame.lines[0].startColor, Color::Red());
  EXPECT_FLOAT_EQ(frame.lines[0].endWidth, 0.1f);
  EXPECT_TRUE(frame.trails.empty());
  EXPECT_TRUE(frame.particles.empty());

  // The copied frame already holds a view and one mesh, so refilling it must discard both. With
  // the camera inactive the view has to become empty, and a mesh count of 2 would mean the old
  // entry was kept.
  cameraObject.SetActive(false);
  RenderFrame reused = frame;
  RenderModel::Collect(scene, reused);
  EXPECT_FALSE(reused.view.has_value());
  EXPECT_EQ(reused.meshes.size(), 1u);
}

// Meshes are collected in creation order, however their renderers were enabled.
TEST(RenderModel, CollectsInCreationOrder) {
  TestEngine engine;
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 3; ++i) {
    SceneObject& o = engine.scene().CreateObject("mesh");
    o.node().SetPosition({static_cast<float>(i), 0, 0});
    o.AddComponent<MeshHolder>().primitive = "Box";
    renderers.push_back(&o.AddComponent<MeshRenderer>());
  }
  // These toggles leave the renderers last enabled in the order 2, 1, 0, the reverse of their
  // creation. Each x equals the creation index, so the loop below can tell the two orders apart.
  renderers[0]->SetEnabled(false);
  renderers[1]->object().SetActive(false);
  renderers[1]->object().SetActive(true);
  renderers[0]->SetEnabled(true);

  const RenderFrame frame = RenderModel::Collect(engine.scene());
  ASSERT_EQ(frame.meshes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(frame.meshes[i].localToWorld.MultiplyPoint3x4(Vector3::Zero()).x,
              static_cast<float>(i));
  }
}

TEST(LineRenderer, KeepsItsPointsAndMapsLocalOnesToTheWorld) {
  TestEngine engine;
  SceneObject& object = engine.scene().CreateObject("Line");
  // A quarter turn about Y carries local +Z onto world +X, so (0, 0, 2) becomes (2, 0, 0) once the
  // points count as local.
  object.node().SetEulerAngles({0, 90, 0});
  auto& line = object.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {0, 0, 2});
  EXPECT_EQ(line.GetPosition(0), Vector3::Zero());
  EXPECT_EQ(line.WorldPositions()[1], Vector3(0, 0, 2)) << "world space by default";
  line.useWorldSpace = false;
  EXPECT_EQ(line.WorldPositions()[1], Vector3(2, 0, 0));
}

}  // namespace
}  // namespace fw::test
