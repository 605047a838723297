// The rig as a designer sets it up in a scene file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/GameTypes.h"
#include "game/cameras/RacerCamera.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene/FieldPrinter.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TestEngine.h"

namespace game::test {
namespace {

using ::testing::HasSubstr;

// Every designer-set field, each away from its default.
constexpr const char* kRigFields = R"({
    "lockYRotation": true, "lockZRotation": true, "lockXRotation": false,
    "lockYPosition": true, "lockZPosition": false, "lockXPosition": true,
    "playerBody": 3, "cameraSmoothTime": 0.25, "lookAt": true,
    "offset": [0, 1.5, 0], "targetOffset": [0, 3, 1], "follow": true, "rotate": true,
    "cameraLocations": [
      {"cameraType": "JUMP", "position": [0, 4, -3], "rotation": [30, 0, 0], "fov": 65},
      {"cameraType": "BONUS", "position": [2, 1, -2], "rotation": [5, 20, 0], "fov": 0}],
    "navigLimited": true, "maxLimit": [50, 10, 50], "minLimit": [-50, 0, -50]})";

// Puts `rigFields` into the scene text as it stands, so it must be a whole JSON object, "{}" at
// the least. The camera is a child of the rig, and the Hovercraft has id 3, the number that a
// "playerBody" of 3 refers to.
std::string SceneWithRig(const std::string& rigFields) {
  return R"({"objects": [
    {"id": 1, "name": "CameraRig", "components": [{"type": "RacerCamera", "fields": )" +
         rigFields + R"(}]},
    {"id": 2, "name": "Main Camera", "parent": 1, "tag": "MainCamera",
     "position": [0, 2, -5], "components": [{"type": "Camera"}]},
    {"id": 3, "name": "Hovercraft", "position": [4, 0, 8]}]})";
}

TEST(RacerCameraSceneFile, ReadsEveryDesignerSetField) {
  fw::test::AssetFolder folder;
  folder.Write("scenes/Level.json", SceneWithRig(kRigFields));
  fw::test::TestEngine engine(folder.path());
  // The types are registered before the load because the scene names its components by type,
  // "RacerCamera" among them.
  RegisterGameTypes(engine->types());
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("Level", &error)) << error;
  auto* rig = engine.scene().Find("CameraRig")->GetComponent<RacerCamera>();
  ASSERT_NE(rig, nullptr);

  // Printing goes through the same field list as loading, references by name.
  nlohmann::ordered_json expected = nlohmann::ordered_json::parse(kRigFields);
  // The file refers to the body by its id 3, while the printer writes the object's name. Assigning
  // to an existing key keeps its place.
  expected["playerBody"] = "Hovercraft";
  // An ordered_json compares its keys in order too, so kRigFields has to list the fields in the
  // order in which they are printed.
  EXPECT_EQ(fw::DescribeFields(*rig), expected);

  // The Hovercraft comes after the rig in the file, so the reference is resolved although its
  // target is read later.
  EXPECT_EQ(rig->PlayerBody(), &engine.scene().Find("Hovercraft")->node());
  EXPECT_FLOAT_EQ(rig->cameraSmoothTime, 0.25f);
  EXPECT_FALSE(rig->revolve);

  bool called = false;
  rig->SwitchCamera(RacerCamera::CameraType::JUMP, false, 0, [&] { called = true; });
  // No frame runs between the call and this line: with these arguments the switch is done, and the
  // callback called, before SwitchCamera returns.
  EXPECT_TRUE(called);
  const fw::Camera* camera = fw::Camera::MainIn(engine.scene());
  ASSERT_NE(camera, nullptr);
  // Position and field of view come from the JUMP entry of "cameraLocations". The position is
  // local, that is, relative to the rig.
  EXPECT_EQ(camera->node().localPosition(), fw::Vector3(0, 4, -3));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 65);
}

TEST(RacerCameraSceneFile, TheConstructorDefaultsStandForMissingFields) {
  fw::test::AssetFolder folder;
  folder.Write("scenes/Level.json", SceneWithRig("{}"));
  fw::test::TestEngine engine(folder.path());
  RegisterGameTypes(engine->types());
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("Level", &error)) << error;
  auto* rig = engine.scene().Find("CameraRig")->GetComponent<RacerCamera>();
  EXPECT_FLOAT_EQ(rig->cameraSmoothTime, 0.05f);
  EXPECT_EQ(rig->PlayerBody(), nullptr);
  EXPECT_FALSE(rig->Follow());
  EXPECT_FALSE(rig->CamFollowLimited());
  // The Hovercraft stands at (4, 0, 8), so a rig that followed it by default would have left the
  // origin by now.
  engine.Step(10);
  EXPECT_EQ(engine.scene().Find("CameraRig")->node().position(), fw::Vector3::Zero());
}

TEST(RacerCameraSceneFile, ABadValueIsRejectedNamingWhereItIs) {
  struct Case {
    const char* fields;
    const char* problem;
  };
  // In turn: an unknown enum name, a vector with two numbers instead of three, a string for a
  // bool, and an id that no object in the scene has. The first expects the path to include the
  // index of the list entry.
  const Case cases[] = {
      {R"({"cameraLocations": [{"cameraType": "SIDE"}]})", "cameraLocations[0].cameraType"},
      {R"({"offset": [0, 1]})", "offset"},
      {R"({"follow": "yes"})", "follow"},
      {R"({"playerBody": 99})", "playerBody"},
  };
  for (const Case& c : cases) {
    fw::LogCapture log;
    fw::test::AssetFolder folder;
    folder.Write("scenes/Level.json", SceneWithRig(c.fields));
    fw::test::TestEngine engine(folder.path());
    RegisterGameTypes(engine->types());
    std::string error;
    // One bad field fails the whole load, and the message must name both the scene and the field.
    EXPECT_FALSE(engine->LoadSceneNow("Level", &error)) << c.fields;
    EXPECT_THAT(error, HasSubstr("Level")) << c.fields;
    EXPECT_THAT(error, HasSubstr(c.problem)) << c.fields;
  }
}

}  // namespace
}  // namespace game::test
