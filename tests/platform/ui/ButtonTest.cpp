/*
 * Checks which pointer sequences count as a click on a Button, and how the click reaches a method
 * bound by name. ButtonTest builds the button in code and counts clicks on two paths: the bound
 * method on a ClickCounter and a listener added to onClick. The scripted pointer collects events
 * and engine.Step() runs the frame that handles them, so where the steps fall between press and
 * release matters. ButtonSceneFileTest loads the same kind of binding from JSON and checks that
 * incomplete or unknown bindings are refused with a precise error.
 */
#include "platform/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/assets.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

using ::testing::HasSubstr;

/// Counts the clicks that reach its registered method.
class ClickCounter : public Component {
 public:
  FW_COMPONENT(ClickCounter)
  int clicks = 0;
  void OnBattleButton() { ++clicks; }
};

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    engine->types().RegisterComponent<ClickCounter>();
    // The button stores its method as a string, so the name registered here must match the one
    // assigned to button->method below.
    engine->types().RegisterMethod<ClickCounter>("OnBattleButton", &ClickCounter::OnBattleButton);
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas, "background", FullStretch());
    screen = &MakeImage(canvas, "screen", FullStretch()).object();
    Image& image = MakeImage(*screen->GetComponent<Image>(), "battle", Centered({200, 100}));
    button = &image.object().AddComponent<Button>();
    // The counter sits on its own root object, so a test can destroy the target while the button
    // lives on.
    counter = &scene().CreateObject("panel").AddComponent<ClickCounter>();
    button->target = counter;
    button->method = "OnBattleButton";
    button->onClick.Add(*button, [this] { ++codeClicks; });
  }

  static constexpr Vector2 kOnButton{270, 480};  // the button spans 220..320 x 455..505
  static constexpr Vector2 kBesideButton{400, 480};

  SceneObject* screen = nullptr;
  Button* button = nullptr;
  ClickCounter* counter = nullptr;
  int codeClicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOnItCallsTheBoundMethod) {
  // The release point differs from the press point but still lies within 220..320 x 455..505, so a
  // short drag inside the button counts as a click.
  PressAndRelease(kOnButton, {310, 500});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(codeClicks, 1) << "code-side listeners run too";

  pointer.ClickPointer(kOnButton);
  engine.Step();
  EXPECT_EQ(counter->clicks, 2) << "a press and a release within one frame";

  pointer.BeginTouch(4, kOnButton);
  engine.Step();
  EXPECT_EQ(counter->clicks, 2) << "not on the press";
  pointer.EndTouch(4, kOnButton);
  engine.Step();
  EXPECT_EQ(counter->clicks, 3) << "a finger taps it";

  // The release and the next press share one frame. Taken in order, the release completes the
  // press of the frame before and makes 4, and the new press stays held until the last release
  // makes 5. Looking only at the pointer's state at the end of the frame would miss the fourth
  // click.
  pointer.PressPointer(kOnButton);
  engine.Step();
  pointer.ReleasePointer(kOnButton);
  pointer.PressPointer(kOnButton);
  engine.Step();
  EXPECT_EQ(counter->clicks, 4) << "the release came first in that frame";
  pointer.ReleasePointer(kOnButton);
  engine.Step();
  EXPECT_EQ(counter->clicks, 5) << "and the second press was held";
}

// A case sets up its obstacle, presses, runs a frame, acts while held, then releases and runs
// another frame. The counters are not reset in between, so one stray click also fails the cases
// after it.
TEST_F(ButtonTest, NoClickUnlessPressedAndReleasedOnAnInteractableButton) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> whileHeld;
    Vector2 press;
    Vector2 release;
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {"released beside it", nothing, nothing, kOnButton, kBesideButton},
      {"pressed beside it", nothing, nothing, kBesideButton, kOnButton},
      {"not interactable", [this] { button->interactable = false; }, nothing, kOnButton, kOnButton},
      {"under a non-interactable group",
       [this] { screen->AddComponent<CanvasGroup>().interactable = false; }, nothing, kOnButton,
       kOnButton},
      {"under a group hiding it from ray casts",
       [this] { screen->AddComponent<CanvasGroup>().blocksRaycasts = false; }, nothing, kOnButton,
       kOnButton},
      {"covered by a later graphic",
       [this] {
         MakeImage(*screen->GetComponent<Image>(), "cover", Centered({400, 400}));
       },
       nothing, kOnButton, kOnButton},
      {"made non-interactable for a frame while held", nothing,
       [this] {
         // The button is interactable again by the time of the release, so the frame run in
         // between must itself have dropped the press.
         button->interactable = false;
         engine.Step();
         button->interactable = true;
       },
       kOnButton, kOnButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    pointer.PressPointer(c.press);
    engine.Step();
    c.whileHeld();
    pointer.ReleasePointer(c.release);
    engine.Step();
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(codeClicks, 0);

    // The cases share one scene, so whatever a case changed is undone here. A leftover group or
    // cover would block the later presses and let those cases pass for the wrong reason.
    button->interactable = true;
    for (CanvasGroup* g : screen->GetComponents<CanvasGroup>()) scene().DestroyImmediate(*g);
    if (SceneObject* cover = scene().Find("cover")) scene().DestroyImmediate(*cover);
  }
}

TEST_F(ButtonTest, AClickWhoseTargetIsGoneStillRunsCodeListeners) {
  // This destroys the ClickCounter along with its object, so `counter` must not be read afterwards
  // and only codeClicks is checked.
  scene().DestroyImmediate(counter->object());
  PressAndRelease(kOnButton, kOnButton);
  EXPECT_EQ(codeClicks, 1);
}

class ButtonSceneFileTest : public UiTest {
 protected:
  ButtonSceneFileTest() {
    engine->types().RegisterComponent<ClickCounter>();
    // Registration has to come before a scene is loaded, because the file refers to both the
    // component type and its method by name.
    engine->types().RegisterMethod<ClickCounter>("OnBattleButton", &ClickCounter::OnBattleButton);
  }

  /// A canvas with a button whose fields are `buttonFields`, and a panel it may call.
  void WriteScene(const std::string& buttonFields) {
    // `buttonFields` is pasted in unquoted, so it must be a complete JSON object. The Button has
    // to stay the third component of the second object, since the rejection test expects the path
    // objects[1].components[2].
    files.Write("scenes/Result.json", R"({"objects": [
      {"id": 1, "name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}]},
      {"id": 2, "name": "Battle", "parent": 1, "layer": "UI", "components": [
        {"type": "RectNode", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0],
                                        "pivot": [1, 0], "anchoredPosition": [-40, 60],
                                        "sizeDelta": [300, 120]}},
        {"type": "Image", "fields": {"color": "#FFFFFF80", "sprite": "button"}},
        {"type": "Button", "fields": )" + buttonFields +
                                          R"(}]},
      {"id": 3, "name": "Panel", "components": [{"type": "ClickCounter"}]}
    ]})");
  }
};

TEST_F(ButtonSceneFileTest, ABoundButtonFromAFileClicks) {
  WriteScene(R"({"target": {"id": 3, "component": "ClickCounter"}, "method": "OnBattleButton"})");
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("Result", &error)) << error;
  SceneObject& battle = *scene().Find("Battle");
  // At the bottom-right corner, 40 x 60 units in: 300 x 120 units are 150 x 60 pixels.
  const Rect r = battle.GetComponent<RectNode>()->worldRect();
  EXPECT_EQ(r.center(), Vector2(540 - 20 - 75, 30 + 30));

  // worldRect() is in screen pixels here, so its centre can be passed straight to the pointer.
  PressAndRelease(r.center(), r.center());
  EXPECT_EQ(scene().Find("Panel")->GetComponent<ClickCounter>()->clicks, 1);
}

TEST_F(ButtonSceneFileTest, AFileWithABadBindingIsRejected) {
  struct Case {
    const char* fields;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"target": {"id": 3, "component": "ClickCounter"}, "method": "OnBattle"})",
       "ClickCounter has no method \"OnBattle\""},
      {R"({"method": "OnBattleButton"})", "needs a target"},
      {R"({"target": {"id": 3, "component": "ClickCounter"}})", "needs a method"},
  };
  LogCapture log;  // the engine logs each rejected file
  for (const Case& c : cases) {
    WriteScene(c.fields);
    // A fresh string for each case keeps an earlier message from satisfying the checks below.
    std::string error;
    EXPECT_FALSE(engine->LoadSceneNow("Result", &error)) << c.fields;
    EXPECT_THAT(error, HasSubstr("scenes/Result.json: $.objects[1].components[2]")) << c.fields;
    EXPECT_THAT(error, HasSubstr(c.problem)) << c.fields;
    EXPECT_EQ(scene().Find("Battle"), nullptr) << "nothing half-built is left running";
  }
}

}  // namespace
}  // namespace fw::test
