/*
 * Checks how the shop pilot reads a number from a label and where it would press a button. Both
 * tests build small scenes in code and ask about objects in them.
 */
#include "app/core/ShopPilot.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "tests/support/TestEngine.h"

namespace app {
namespace {

TEST(ShopPilot, ReadsTheNumberALabelShows) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  // Leading zeros are dropped and the rest read as decimal, so "0340" is 340. A sign or a slash
  // makes it no number at all, rather than the digits that can be picked out.
  const Case cases[] = {
      {"0340", 340},      {"120", 120},          {"12345", 12345},      {"MAX", std::nullopt},
      {"", std::nullopt}, {"+15", std::nullopt}, {"1/5", std::nullopt},
  };
  fw::test::TestEngine engine;
  fw::Text& label = engine.scene().CreateObject("Label").AddComponent<fw::Text>();
  for (const Case& c : cases) {
    label.text = c.text;
    EXPECT_EQ(NumberShown(label), c.number) << c.text;
  }
}

TEST(ShopPilot, PressesOnlyAButtonThatIsShownAndTakesPresses) {
  fw::Screen::SetSize(1080, 1920);
  fw::test::TestEngine engine;
  fw::SceneObject& canvas = engine.scene().CreateObject("Canvas");
  canvas.AddComponent<fw::Canvas>();
  fw::SceneObject& object = engine.scene().CreateObject("Battle", &canvas.node());
  fw::RectNode& rect = object.AddComponent<fw::RectNode>();
  rect.SetSizeDelta({400, 100});
  rect.SetAnchoredPosition({100, -600});
  fw::Button& button = object.AddComponent<fw::Button>();
  engine.Step();

  const std::optional<fw::Vector2> point = PressablePoint(object);
  ASSERT_TRUE(point);
  // The offset counts from the middle of the 1080 x 1920 screen, (540, 960), with y upward, so the
  // button's middle is at (640, 360).
  EXPECT_NEAR(point->x, 540 + 100, 0.01f);
  EXPECT_NEAR(point->y, 960 - 600, 0.01f);
  button.interactable = false;
  EXPECT_FALSE(PressablePoint(object)) << "greyed out";
  // Put back before the next check, so that being hidden is the sole reason left to refuse.
  button.interactable = true;
  object.SetActive(false);
  EXPECT_FALSE(PressablePoint(object)) << "hidden";
  fw::SceneObject& plain = engine.scene().CreateObject("Label", &canvas.node());
  plain.AddComponent<fw::RectNode>();
  EXPECT_FALSE(PressablePoint(plain)) << "not a button";
}

}  // namespace
}  // namespace app
