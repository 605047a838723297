/*
 * Feeds scripted pointer, finger, key and wheel events to the engine's input and checks what a
 * game would read in each frame. Events queue up in the script, and one engine step takes them in
 * and turns them into that frame's state. Down and up flags, motion and scroll last for a single
 * frame, while held buttons and keys stay until released. The first finger also acts as the mouse
 * pointer, so touch tests check both views. Nothing queued is visible until the next step.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The input gets only a pointer to the script. The script is declared before the engine and so
  // is destroyed after it.
  InputTest() { engine->input().SetSource(&script); }
  Input& input() { return engine->input(); }

  ScriptedInput script;
  TestEngine engine;
};

TEST_F(InputTest, ButtonFlagsHoldForTheFrameTheyHappenedIn) {
  script.PressPointer({10, 20});
  engine.Step();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), Vector3(10, 20, 0));
  EXPECT_FALSE(input().GetMouseButton(1));

  engine.Step();
  EXPECT_FALSE(input().GetMouseButtonDown(0)) << "went down only in the frame before";
  EXPECT_TRUE(input().GetMouseButton(0));

  script.ReleasePointer({30, 40});
  engine.Step();
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  EXPECT_EQ(input().mousePosition(), Vector3(30, 40, 0));
  // The press position is kept through the release, so a game can compare where a press began,
  // (10, 20), with where it ended, (30, 40).
  EXPECT_EQ(input().pointerPressPosition(), Vector2(10, 20));

  engine.Step();
  EXPECT_FALSE(input().GetMouseButtonUp(0));
}

// Two edges within one frame are both reported; the held state is the last one.
TEST_F(InputTest, TwoEdgesInOneFrameReportBoth) {
  struct Case {
    const char* name;
    bool heldBefore;
    std::function<void(ScriptedInput&)> frame;
    bool heldAfter;
  };
  const Case cases[] = {
      {"press then release", false,
       [](ScriptedInput& s) {
         // Queues both the press and the release, so the step that follows meets them together.
         s.ClickPointer({5, 5});
       },
       false},
      {"release then press", true,
       [](ScriptedInput& s) {
         s.ReleasePointer({5, 5});
         s.PressPointer({6, 6});
       },
       true},
      {"finger tap", false,
       [](ScriptedInput& s) {
         s.BeginTouch(3, {5, 5});
         s.EndTouch(3, {5, 5});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This press is used up by the step below. The down flag checked later can therefore come only
    // from the events of c.frame.
    if (c.heldBefore) script.PressPointer({1, 1});
    engine.Step();
    c.frame(script);
    engine.Step();
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_EQ(input().GetMouseButton(0), c.heldAfter);
    if (c.heldAfter) script.ReleasePointer({1, 1});
    // Two steps, since a finger tap needs one more frame to show its end and another to leave the
    // touch list. With fewer, the next case would start with an old touch.
    engine.Step(2);
  }
}

TEST_F(InputTest, FirstFingerDrivesThePointerOthersOnlyTouch) {
  script.BeginTouch(7, {100, 200});
  engine.Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).fingerId, 7);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kBegan);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition(), Vector3(100, 200, 0));

  script.BeginTouch(8, {500, 500});
  script.MoveTouch(7, {110, 190});
  engine.Step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kMoved);
  // The delta is measured from the finger's place in the previous frame: 110 - 100 = 10 and 190 -
  // 200 = -10.
  EXPECT_EQ(input().GetTouch(0).deltaPosition, Vector2(10, -10));
  EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::kBegan);
  EXPECT_EQ(input().mousePosition(), Vector3(110, 190, 0)) << "the second finger moves no pointer";
  EXPECT_FALSE(input().GetMouseButtonDown(0));

  // A frame without events still updates the touches: a finger that stays put turns stationary and
  // its delta falls back to zero.
  engine.Step();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kStationary);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, Vector2::Zero());

  script.EndTouch(8, {500, 500});
  engine.Step();
  EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::kEnded);
  EXPECT_TRUE(input().GetMouseButton(0)) << "lifting the second finger releases nothing";

  // A cancelled first finger must let go of the pointer as a lifted one does, or the button would
  // stay held with no finger on the screen.
  script.CancelTouch(7, {120, 180});
  engine.Step();
  // Finger 8 was still listed in the frame it ended and is gone in this one, which leaves only
  // finger 7.
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kCanceled);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), Vector3(120, 180, 0));

  engine.Step();
  EXPECT_EQ(input().touchCount(), 0);
}

// The touch list shows one phase per frame, so a tap shows its end a frame after the pointer.
TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
  script.BeginTouch(1, {40, 50});
  script.EndTouch(1, {40, 50});
  engine.Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kBegan);

  engine.Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::kEnded);
  EXPECT_FALSE(input().GetMouseButtonUp(0)) << "the pointer's release was reported already";

  engine.Step();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, KeysDriveHorizontalAndVertical) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::kD}, 1, 0},
      {{KeyCode::kA}, -1, 0},
      {{KeyCode::kLeft}, -1, 0},
      {{KeyCode::kA, KeyCode::kD}, 0, 0},
      {{KeyCode::kW}, 0, 1},
      {{KeyCode::kDown}, 0, -1},
      {{KeyCode::kW, KeyCode::kRight, KeyCode::kUp}, 1, 1},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) script.KeyDown(k);
    engine.Step();
    // The exact values are expected after a single step, so GetAxis must not ease towards them
    // over several frames.
    EXPECT_EQ(input().GetAxis("Horizontal"), c.horizontal) << c.held.size() << " keys";
    EXPECT_EQ(input().GetAxisRaw("Vertical"), c.vertical) << c.held.size() << " keys";
    // The keys are let go and a frame is run, so that no key is still held when the next case
    // starts.
    for (KeyCode k : c.held) script.KeyUp(k);
    engine.Step();
  }
}

TEST_F(InputTest, KeyFlagsHoldForOneFrame) {
  script.KeyDown(KeyCode::kEscape);
  engine.Step();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::kEscape));
  EXPECT_TRUE(input().GetKey(KeyCode::kEscape));
  EXPECT_FALSE(input().GetKey(KeyCode::kSpace));

  script.KeyDown(KeyCode::kEscape);  // a repeat adds nothing
  engine.Step();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::kEscape));
  EXPECT_TRUE(input().GetKey(KeyCode::kEscape));

  script.KeyUp(KeyCode::kEscape);
  engine.Step();
  EXPECT_TRUE(input().GetKeyUp(KeyCode::kEscape));
  EXPECT_FALSE(input().GetKey(KeyCode::kEscape));
  engine.Step();
  EXPECT_FALSE(input().GetKeyUp(KeyCode::kEscape));
}

TEST_F(InputTest, PointerMotionDrivesMouseAxes) {
  // Sets the starting point. The motion below is counted from where this frame left the pointer.
  script.MovePointer({100, 100});
  engine.Step();
  script.MovePointer({130, 80});
  script.MovePointer({140, 90});
  engine.Step();
  // Only the ends of the frame count: from (100, 100) to (140, 90) is 40 across and -10 up, and
  // the stop at (130, 80) adds nothing.
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 40 * Input::kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), -10 * Input::kMouseAxisPerPixel);

  engine.Step();
  EXPECT_EQ(input().GetAxis("Mouse X"), 0) << "motion is per frame";

  script.PressPointer({400, 400});
  engine.Step();
  EXPECT_EQ(input().GetAxis("Mouse X"), 0) << "a press elsewhere is a jump, not motion";
  script.ReleasePointer({400, 400});

  // The finger lands far from the released mouse at (400, 400). That is a jump like the press
  // above, so the axis reads 0 until the finger drags from 10 to 35.
  script.BeginTouch(1, {10, 10});
  engine.Step();
  EXPECT_EQ(input().GetAxis("Mouse Y"), 0);
  script.MoveTouch(1, {10, 35});
  engine.Step();
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), 25 * Input::kMouseAxisPerPixel) << "a finger drags";
}

TEST_F(InputTest, ScrollWheelAddsUpWithinAFrame) {
  script.Scroll(1);
  script.Scroll(0.5f);
  engine.Step();
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse ScrollWheel"), 1.5f * Input::kScrollAxisPerNotch);
  engine.Step();
  EXPECT_EQ(input().GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, NoSourceMeansNoInput) {
  script.PressPointer({1, 1});
  engine->input().SetSource(nullptr);
  engine.Step();
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  // The press is still waiting in the script: without a source the input doesn't drain the queue
  // it was connected to before.
  EXPECT_EQ(script.pendingCount(), 1u);
}

// EXPECT_DEATH runs the call in a child process, since it ends the program. A plain Input is
// enough, so no engine is started, and the DeathTest suffix makes GoogleTest run this suite ahead
// of ordinary ones.
TEST(InputDeathTest, UnknownAxisNameIsAProgrammerError) {
  Input input;
  EXPECT_DEATH(input.GetAxis("Jump"), "unknown input axis \"Jump\"");
}

}  // namespace
}  // namespace fw::test
