/*
 * Loads scenes from JSON files in a temporary asset folder and checks what the rendering
 * components make of their fields. The first test writes a material and a scene that refers to it,
 * loads the scene by name and reads the values back through the components. The second feeds in
 * one bad component at a time and expects the load to fail with an error that points at the field.
 * Scene files must be on disk before LoadSceneNow is called, but the engine may be created before
 * they are written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/log/LogCapture.h"
#include "platform/render.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::HasSubstr;

// Every rendering component and data asset is registered and reads its fields from files.
TEST(RenderSceneFile, ReadsEveryRenderingComponentAndAsset) {
  AssetFolder folder;
  // The file name without its extension is the name by which the MeshRenderer in the scene asks
  // for this material.
  folder.Write("data/Skin.json", R"({"type": "Material", "fields": {
      "color": [1, 0, 0, 1], "shader": "Unlit", "texture": "soldier.png"}})");
  // Colours are written both as a hex string, for the camera, and as four-number arrays. Ranged
  // values come both with a mode and, for startSpeed, as a constant alone, so the reader has to
  // accept all these forms.
  folder.Write("scenes/Level.json", R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 45, "nearClipPlane": 0.5, "farClipPlane": 500,
                                    "backgroundColor": "#000000FF", "depth": -1}}]},
    {"id": 2, "name": "Soldier", "components": [
      {"type": "MeshHolder", "fields": {"primitive": "Capsule"}},
      {"type": "MeshRenderer", "fields": {"material": "Skin"}},
      {"type": "TrailRenderer", "fields": {"time": 2, "startWidth": 0.5, "emitting": false}},
      {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 1, 0]], "useWorldSpace": false}},
      {"type": "WaypointFollower", "fields": {"waypoints": [[1, 0, 0], [2, 0, 0]], "speed": 3, "loop": false}},
      {"type": "Animator", "fields": {"speed": 2}}]},
    {"id": 3, "name": "Smoke", "components": [
      {"type": "ParticleSystem", "fields": {
        "duration": 2, "looping": false, "playOnAwake": false,
        "startLifetime": {"mode": "TwoConstants", "min": 1, "max": 2},
        "startSpeed": {"constant": 3},
        "startColor": {"mode": "TwoColors", "colorMin": [1, 1, 1, 1], "colorMax": [0, 0, 0, 1]},
        "simulationSpace": "World", "emissionEnabled": false, "rateOverTime": 20,
        "bursts": [{"time": 0.5, "count": 12}], "shape": {"type": "Sphere", "radius": 2}}}]}
  ]})");
  TestEngine engine(folder.path());
  std::string error;
  // The checks below dereference what they find in the scene without testing for null, so a failed
  // load has to end the test here.
  ASSERT_TRUE(engine->LoadSceneNow("Level", &error)) << error;

  Camera* camera = MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 500);

  SceneObject* soldier = engine.scene().Find("Soldier");
  auto* renderer = soldier->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->color(), Color::Red());
  EXPECT_EQ(renderer->sharedMaterial()->texture, "soldier.png");
  EXPECT_EQ(renderer->mesh(), Mesh::Primitive(PrimitiveShape::kCapsule));
  EXPECT_FLOAT_EQ(soldier->GetComponent<TrailRenderer>()->startWidth, 0.5f);
  EXPECT_EQ(soldier->GetComponent<LineRenderer>()->positionCount(), 2u);
  EXPECT_EQ(soldier->GetComponent<WaypointFollower>()->waypoints.size(), 2u);
  EXPECT_FLOAT_EQ(soldier->GetComponent<Animator>()->speed, 2);

  auto* smoke = engine.scene().Find("Smoke")->GetComponent<ParticleSystem>();
  // playOnAwake is false in the file, so loading the scene must not start the system.
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_FALSE(smoke->emissionEnabled());
  EXPECT_EQ(smoke->startLifetime.mode, MinMaxFloatMode::kTwoConstants);
  EXPECT_FLOAT_EQ(smoke->startSpeed.constant, 3);
  EXPECT_EQ(smoke->startColor.mode, MinMaxColorMode::kTwoColors);
  EXPECT_EQ(smoke->simulationSpace, ParticleSimulationSpace::kWorld);
  ASSERT_EQ(smoke->bursts.size(), 1u);
  EXPECT_EQ(smoke->bursts[0].count, 12);
  EXPECT_EQ(smoke->shape.type, ParticleShapeType::kSphere);
}

TEST(RenderSceneFile, RejectsValuesTheComponentsCanNotUse) {
  // Pairs one component's JSON with text the load error must contain: the name of the offending
  // field, or part of the message listing the accepted names of an enum.
  struct Case {
    const char* component;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"type": "MeshHolder", "fields": {"primitive": "Cube"}})", "primitive: expected one of"},
      {R"({"type": "Camera", "fields": {"nearClipPlane": 0}})", "nearClipPlane"},
      {R"({"type": "ParticleSystem", "fields": {"duration": 0}})", "duration"},
      {R"({"type": "WaypointFollower", "fields": {"speed": -1}})", "speed"},
      {R"({"type": "ParticleSystem", "fields": {"shape": {"type": "Torus"}}})",
       "Point, Sphere, Cone"},
  };
  AssetFolder folder;
  TestEngine engine(folder.path());
  LogCapture log;
  for (const Case& c : cases) {
    // Each round overwrites the same scene file and loads it under the same name, so the load has
    // to read the file anew. The object around the component carries only an id, which leaves the
    // tested field as the thing to reject.
    folder.Write("scenes/Bad.json",
                 std::string(R"({"objects": [{"id": 1, "components": [)") + c.component + "]}]}");
    std::string error;
    EXPECT_FALSE(engine->LoadSceneNow("Bad", &error)) << c.component;
    EXPECT_THAT(error, HasSubstr(c.problem)) << c.component;
  }
}

}  // namespace
}  // namespace fw::test
