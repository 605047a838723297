/*
 * Checks how OnScreenJoystick turns a held pointer or finger into axes between -1 and 1. The
 * fixture puts the stick on a transparent full-screen image, with a base and a knob below it. A
 * floating stick measures from where the press landed and a fixed one from its own centre; both
 * tests run at 50 pixels for full deflection. The remaining tests cover when the stick must not
 * take a press, or must give up one it holds.
 */
#include "platform/ui/OnScreenJoystick.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

// The game's set-up: a floating stick over the whole screen, taking presses through a
// transparent image, with its base as first child. 100 units of range are 50 pixels here.
class JoystickTest : public UiTest {
 protected:
  JoystickTest() {
    canvas = &MakeCanvas();
    Image& area = MakeImage(*canvas, "joystick", FullStretch());
    // Transparency does not keep an image from being hit, so the stick still receives presses.
    area.color = Color::Clear();
    stick = &area.object().AddComponent<OnScreenJoystick>();
    stick->movementRange = 100;
    stick->deadZone = 0.1f;
    // The base must be created before other children, because base() is expected to return the
    // first child.
    baseRect = &MakeRect(*stick, "base", Centered({200, 200}));
    knob = &MakeRect(*baseRect, "knob", Centered({80, 80}));
    stick->handle = knob;
  }

  Canvas* canvas = nullptr;
  OnScreenJoystick* stick = nullptr;
  RectNode* baseRect = nullptr;
  RectNode* knob = nullptr;
};

TEST_F(JoystickTest, AxesFollowAFingerHeldAwayFromWhereItWentDown) {
  struct Case {
    const char* name;
    Vector2 offset;  // pixels from the press point
    Vector2 axes;
  };
  // Deflection is clamped to length 1, so (100, 100) keeps its direction and becomes (0.707,
  // 0.707). Beyond the dead zone the rest of the range is rescaled to start at 0: 27.5 pixels are
  // 0.55 of the range, and (0.55 - 0.1) / (1 - 0.1) = 0.5. 4 pixels are 0.08, below 0.1, and give
  // 0.
  const Case cases[] = {
      {"at the centre", {0, 0}, {0, 0}},
      {"at the right edge", {50, 0}, {1, 0}},
      {"at the bottom edge", {0, -50}, {0, -1}},
      {"beyond the edge", {150, 0}, {1, 0}},
      {"beyond the edge on a diagonal", {100, 100}, {0.70710677f, 0.70710677f}},
      {"inside the dead zone", {4, 0}, {0, 0}},
      {"halfway out of the dead zone", {27.5f, 0}, {0.5f, 0}},
  };
  const Vector2 press{200, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pointer.BeginTouch(1, press);
    engine.Step();
    EXPECT_TRUE(stick->held());
    pointer.MoveTouch(1, press + c.offset);
    engine.Step();
    EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-5);
    EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-5);

    pointer.EndTouch(1, press + c.offset);
    engine.Step();
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->axes(), Vector2::Zero()) << "at rest after the release";
    engine.Step();
  }
}

TEST_F(JoystickTest, TheKnobShowsTheClampedDeflectionAndTheBaseIsTheFirstChild) {
  EXPECT_EQ(stick->base(), baseRect);
  pointer.PressPointer({200, 300});
  pointer.MovePointer({200 + 100, 300});
  engine.Step();
  // 100 pixels are 200 units, twice the range, so the knob stops at 100 units.
  EXPECT_EQ(knob->anchoredPosition(), Vector2(100, 0));
  pointer.ReleasePointer({300, 300});
  engine.Step();
  EXPECT_EQ(knob->anchoredPosition(), Vector2::Zero());
}

TEST_F(JoystickTest, AFixedStickMeasuresFromItsCentre) {
  stick->mode = JoystickMode::kFixed;
  RectNode& area = *stick->object().GetComponent<RectNode>();
  area.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  area.SetSizeDelta({400, 400});  // 200 pixels around the screen centre (270, 480)

  // There is no move before this check: the press alone gives full deflection, where a floating
  // stick would read 0.
  pointer.PressPointer({270 + 50, 480});
  engine.Step();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1) << "pressed at its edge";
  pointer.MovePointer({270, 480});
  engine.Step();
  EXPECT_EQ(stick->axes(), Vector2::Zero()) << "held at its centre";
  pointer.ReleasePointer({270, 480});
  engine.Step();
}

TEST_F(JoystickTest, ControlsDrawnAboveKeepTheirPresses) {
  // Created after the joystick under the same canvas, so it is drawn above it. It covers 245..295
  // x 455..505 pixels and takes the first press below.
  Image& pause = MakeImage(*canvas, "pause", Centered({100, 100}));
  pause.object().AddComponent<Button>();

  pointer.PressPointer({270, 480});
  engine.Step();
  EXPECT_FALSE(stick->held());
  pointer.ReleasePointer({270, 480});
  engine.Step();

  pointer.PressPointer({100, 100});
  engine.Step();
  EXPECT_TRUE(stick->held()) << "anywhere else on the screen";
}

TEST_F(JoystickTest, ANonInteractableStickLetsGo) {
  CanvasGroup& group = canvas->object().AddComponent<CanvasGroup>();
  pointer.PressPointer({100, 100});
  pointer.MovePointer({150, 100});
  engine.Step();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);

  // The pointer is still down here, so the stick has to let go without any release event.
  group.interactable = false;
  engine.Step();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->axes(), Vector2::Zero());

  pointer.ReleasePointer({150, 100});
  pointer.PressPointer({150, 100});
  engine.Step();
  EXPECT_FALSE(stick->held()) << "presses are ignored while the group forbids interaction";
}

}  // namespace
}  // namespace fw::test
