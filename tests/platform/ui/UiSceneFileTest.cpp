/*
 * Loads UI components from scene files and checks that their fields arrive, and that out-of-range
 * ones are refused. The first test writes one HUD scene, loads it, and compares both the plain
 * fields and the results that depend on several components together, such as layout, fill width
 * and group alpha. The second writes a one-component scene per bad field and checks that the error
 * gives the JSON path and the problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

using ::testing::HasSubstr;

using UiSceneFileTest = UiTest;

TEST_F(UiSceneFileTest, EveryUiComponentLoadsFromAFile) {
  // The slider names its fill by id 4, an object that comes later in the file, so references must
  // resolve regardless of order. Enum fields are given as upper-case strings.
  files.Write("scenes/Hud.json", R"({"objects": [
    {"id": 1, "name": "Canvas", "layer": "UI", "components": [
      {"type": "Canvas", "fields": {"referenceResolution": [540, 960], "sortOrder": 3}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}]},
    {"id": 2, "name": "Level", "parent": 1, "position": [0, 0, 7], "components": [
      {"type": "RectNode", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                      "pivot": [0.5, 1], "anchoredPosition": [0, -10],
                                      "sizeDelta": [200, 50]}},
      {"type": "Text", "fields": {"text": "LEVEL 1", "fontSize": 40, "alignment": "MIDDLE_CENTER",
                                  "font": "DejaVuSans", "color": [1, 1, 0, 1]}}]},
    {"id": 3, "name": "Progress", "parent": 1, "components": [
      {"type": "RectNode", "fields": {"sizeDelta": [300, 20]}},
      {"type": "Slider", "fields": {"fillRect": {"id": 4, "component": "RectNode"},
                                    "value": 0.5, "interactable": false}}]},
    {"id": 4, "name": "Fill", "parent": 3, "components": [
      {"type": "RectNode", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"type": "FILLED", "fillAmount": 0.5, "raycastTarget": false}}]},
    {"id": 5, "name": "Stick", "parent": 1, "components": [
      {"type": "RectNode", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "OnScreenJoystick", "fields": {"movementRange": 80, "deadZone": 0.2, "mode": "FIXED"}}]}
  ]})");
  std::string error;
  // A failed load must end the test here, because the lines below dereference what they find in
  // the scene.
  ASSERT_TRUE(engine->LoadSceneNow("Hud", &error)) << error;

  // A reference of the screen's own size: one unit per pixel.
  Canvas& canvas = *scene().Find("Canvas")->GetComponent<Canvas>();
  EXPECT_EQ(canvas.sortOrder, 3);
  EXPECT_FLOAT_EQ(canvas.appliedScaleFactor(), 1);

  SceneObject& level = *scene().Find("Level");
  const Text& text = *level.GetComponent<Text>();
  EXPECT_EQ(text.text, "LEVEL 1");
  EXPECT_EQ(text.fontSize, 40);
  EXPECT_EQ(text.alignment, TextAlignment::kMiddleCenter);
  EXPECT_EQ(text.font, "DejaVuSans");
  // The text's own alpha of 1 is multiplied by the 0.5 of the CanvasGroup on its parent.
  EXPECT_EQ(text.EffectiveColor(), Color(1, 1, 0, 0.5f));
  // The file's x and y of 0 are replaced by the layout: the top centre (270, 960) moved down 10.
  // The z of 7 is kept.
  EXPECT_EQ(level.node().position(), Vector3(270, 950, 7)) << "placed by its anchored position";

  const Slider& slider = *scene().Find("Progress")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_FALSE(slider.interactable);
  // Two halvings apply in turn. The slider's value of 0.5 shrinks the fill's rect from 300 to 150
  // pixels, and the image's own fillAmount of 0.5 then draws only 75 of them.
  EXPECT_FLOAT_EQ(scene().Find("Fill")->GetComponent<RectNode>()->worldRect().width, 150);
  const Image& fill = *scene().Find("Fill")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(fill.drawnScreenRect().width, 75);

  const OnScreenJoystick& stick = *scene().Find("Stick")->GetComponent<OnScreenJoystick>();
  EXPECT_EQ(stick.mode, JoystickMode::kFixed);
  EXPECT_FLOAT_EQ(stick.deadZone, 0.2f);

  EXPECT_TRUE(engine->ui().Raycast(scene(), {270, 480}).empty()) << "the group blocks no ray casts";
}

TEST_F(UiSceneFileTest, BadUiFieldsAreRejected) {
  struct Case {
    const char* component;
    const char* problem;
  };
  // Most of these are plain range errors, but minValue 1 with maxValue 0 is a conflict between two
  // fields and is reported under maxValue. For the unknown alignment the message must list the
  // accepted names.
  const Case cases[] = {
      {R"({"type": "Canvas", "fields": {"referenceResolution": [0, 1920]}})",
       "referenceResolution"},
      {R"({"type": "Canvas", "fields": {"matchWidthOrHeight": 2}})", "matchWidthOrHeight"},
      {R"({"type": "Slider", "fields": {"minValue": 1, "maxValue": 0}})", "maxValue"},
      {R"({"type": "OnScreenJoystick", "fields": {"movementRange": 0}})", "movementRange"},
      {R"({"type": "OnScreenJoystick", "fields": {"deadZone": 1}})", "deadZone"},
      {R"({"type": "Text", "fields": {"alignment": "CENTER"}})", "one of UPPER_LEFT"},
  };
  LogCapture log;  // the engine logs each rejected file
  for (const Case& c : cases) {
    // Each case supplies a whole component object, and the tail closes the component list, the
    // object, the object list and the file. The explicit std::string is needed because two
    // character pointers cannot be added.
    files.Write("scenes/Bad.json",
                std::string(R"({"objects": [{"id": 1, "components": [)") + c.component + "]}]}");
    std::string error;
    EXPECT_FALSE(engine->LoadSceneNow("Bad", &error)) << c.component;
    EXPECT_THAT(error, HasSubstr("$.objects[0].components[0]")) << c.component;
    EXPECT_THAT(error, HasSubstr(c.problem)) << c.component;
  }
}

}  // namespace
}  // namespace fw::test
