/*
 * Checks how a Canvas turns layout units into screen pixels and how rect nodes follow when
 * something they depend on changes. The first test feeds screen sizes to ScaleFactorFor on a bare
 * Canvas; the others lay out nodes on the 540 x 960 test screen. Anchored positions and size
 * deltas are in canvas units, while node positions and world rects come out in pixels. A new
 * screen size is checked after a frame has run, whereas moves, resizes and pivot changes are read
 * back at once.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

// The comparisons are absolute, to a thousandth of a pixel, which absorbs float rounding from
// scaling. They do not stop the test, so one failure can show several wrong edges.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST(Canvas, ScaleFactorComesFromTheScreenAgainstTheReference) {
  struct Case {
    CanvasScaleMode mode;
    float match;
    Vector2 screen;
    float expected;
  };
  // With match 0 the width decides: 540 / 1080 = 0.5. With match 1 the height does: 960 / 1920 =
  // 0.5. At match 0.5 the ratios 2 and 1 blend to their geometric mean, sqrt(2), not to the
  // average 1.5. An empty screen gives 1 rather than 0.
  const Case cases[] = {
      {CanvasScaleMode::kScaleWithScreenSize, 0, {540, 960}, 0.5f},
      {CanvasScaleMode::kScaleWithScreenSize, 0, {2160, 3840}, 2},
      {CanvasScaleMode::kScaleWithScreenSize, 0, {1080, 960}, 1},
      {CanvasScaleMode::kScaleWithScreenSize, 1, {1080, 960}, 0.5f},
      {CanvasScaleMode::kScaleWithScreenSize, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
      {CanvasScaleMode::kScaleWithScreenSize, 0, {0, 0}, 1},
      {CanvasScaleMode::kConstantPixelSize, 0, {540, 960}, 1.5f},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.scaleMode = c.mode;
    canvas.matchWidthOrHeight = c.match;
    // Set in every case to show that only kConstantPixelSize uses it.
    canvas.scaleFactor = 1.5f;
    EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-5)
        << c.screen << " match " << c.match;
  }
}

using CanvasLayoutTest = UiTest;

// The screen is 540 x 960 pixels for a 1080 x 1920 reference: one unit is half a pixel.
TEST_F(CanvasLayoutTest, WorldPositionOfANodeIsItsScreenPixel) {
  Canvas& canvas = MakeCanvas();
  EXPECT_FLOAT_EQ(canvas.appliedScaleFactor(), 0.5f);
  ExpectRect(canvas.rectNode().worldRect(), {0, 0, 540, 960});

  struct Case {
    const char* name;
    RectLayout layout;
    Vector2 position;
    Rect screenRect;
  };
  // The centred case goes from the screen centre (270, 480) by (100, -200) units, or (50, -100)
  // pixels, to (320, 380). When stretched, sizeDelta is added to the parent's size: -100 units
  // take 50 pixels off 540 and leave 490, with 25 on each side.
  const Case cases[] = {
      {"centred", Centered({200, 100}, {100, -200}), {320, 380}, {270, 355, 100, 50}},
      {"bottom-left corner",
       {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}},
       {5, 10},
       {5, 10, 50, 50}},
      {"top-right corner",
       {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 100}},
       {535, 950},
       {485, 900, 50, 50}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-100, -200}},
       {270, 480},
       {25, 50, 490, 860}},
      {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 120}}, {270, 20}, {0, 20, 540, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectNode& r = MakeRect(canvas, c.name, c.layout);
    // The node's position is its pivot, not a fixed corner: with pivot (1, 1) it is the top-right
    // corner, (535, 950), of a rect that starts at (485, 900).
    const Vector3 p = r.node().position();
    EXPECT_EQ(Vector2(p.x, p.y), c.position);
    ExpectRect(r.worldRect(), c.screenRect);
    EXPECT_EQ(r.anchoredPosition(), c.layout.anchoredPosition);
  }
}

TEST_F(CanvasLayoutTest, MovingTheNodeMovesTheAnchoredPositionAndBack) {
  Canvas& canvas = MakeCanvas();
  RectNode& r = MakeRect(canvas, "label", Centered({100, 100}));

  r.node().SetPosition({300, 400, 0});  // a projected screen point, written as a world position
  // From the centre (270, 480) the node moved (30, -80) pixels, which is (60, -160) units at scale
  // 0.5.
  EXPECT_EQ(r.anchoredPosition(), Vector2(60, -160));
  EXPECT_EQ(r.worldRect().center(), Vector2(300, 400));

  r.SetAnchoredPosition({-100, 0});
  EXPECT_EQ(r.node().position(), Vector3(220, 480, 0));
}

TEST_F(CanvasLayoutTest, AScreenChangeReflowsKeepingAnchoredPositions) {
  Canvas& canvas = MakeCanvas();
  RectNode& corner = MakeRect(canvas, "corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 100}});
  RectNode& panel = MakeRect(canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-100, -200}});
  RectNode& badge = MakeRect(panel, "badge", {{1, 0}, {1, 0}, {1, 0}, {}, {40, 40}});

  // The size is process-wide; the fixture's ScreenSizeScope restores the earlier one when the test
  // ends.
  Screen::SetSize(1080, 1920);
  engine.Step();
  EXPECT_FLOAT_EQ(canvas.appliedScaleFactor(), 1);
  ExpectRect(canvas.rectNode().worldRect(), {0, 0, 1080, 1920});
  EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -20));
  EXPECT_EQ(corner.node().position(), Vector3(1070, 1900, 0));
  ExpectRect(panel.worldRect(), {50, 100, 980, 1720});
  // The badge hangs on the panel's bottom-right corner, so its place depends on the panel being
  // laid out first: 50 + 980 - 40 = 990.
  ExpectRect(badge.worldRect(), {990, 100, 40, 40});

  Screen::SetSize(1920, 1080);  // landscape, matched on width: 16/9 pixels per unit
  engine.Step();
  EXPECT_NEAR(canvas.appliedScaleFactor(), 1920.0f / 1080.0f, 1e-5);
  EXPECT_NEAR(corner.worldRect().xMax(), 1920 - 10 * 1920.0f / 1080.0f, 1e-3);
  EXPECT_NEAR(corner.worldRect().yMax(), 1080 - 20 * 1920.0f / 1080.0f, 1e-3);
}

TEST_F(CanvasLayoutTest, ResizingAnElementReflowsItsChildren) {
  Canvas& canvas = MakeCanvas();
  RectNode& panel = MakeRect(canvas, "panel", Centered({200, 200}));
  RectNode& close = MakeRect(panel, "close", {{1, 1}, {1, 1}, {1, 1}, {}, {20, 20}});
  RectNode& fill = MakeRect(panel, "fill", FullStretch());

  panel.SetSizeDelta({400, 100});
  ExpectRect(panel.worldRect(), {170, 455, 200, 50});
  EXPECT_EQ(close.worldRect().xMax(), panel.worldRect().xMax());
  EXPECT_EQ(close.worldRect().yMax(), panel.worldRect().yMax());
  ExpectRect(fill.worldRect(), panel.worldRect());

  // The anchored position stays zero, so the pivot remains at (270, 480) and the rect shifts by
  // half its size, from (170, 455).
  panel.SetPivot({0, 0});  // the rectangle now grows up and right from the anchor
  ExpectRect(panel.worldRect(), {270, 480, 200, 50});
  ExpectRect(fill.worldRect(), panel.worldRect());
}

}  // namespace
}  // namespace fw::test
