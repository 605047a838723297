/*
 * Starts tweens on UI components in a hand-stepped engine and checks the values they pass through
 * and end on.
 */
#include "platform/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween.h"
#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

using UiTweensTest = UiTest;

TEST_F(UiTweensTest, FadeMovesTheGroupAlphaAndEndsOnIt) {
  Canvas& canvas = MakeCanvas();
  CanvasGroup& group =
      MakeRect(canvas, "screen", FullStretch()).object().AddComponent<CanvasGroup>();
  bool done = false;
  tween::Fade(group, 0, 0.5f).SetEase(Ease::kLinear).OnComplete([&] { done = true; });
  // Two frames of 0.125 s reach half of the 0.5 s fade, so linear easing gives 0.5.
  engine.Advance(0.25, 0.125);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
  // Three more frames make 0.625 s in all, past the end, where alpha must be exactly 0.
  engine.Advance(0.375, 0.125);
  EXPECT_TRUE(done);
  EXPECT_EQ(group.alpha, 0);
}

TEST_F(UiTweensTest, ValueMovesTheSliderThroughItsSetter) {
  Canvas& canvas = MakeCanvas();
  Slider& slider = MakeRect(canvas, "bar", Centered({400, 40})).object().AddComponent<Slider>();
  slider.maxValue = 10;
  std::vector<float> seen;
  slider.onValueChanged.Add(slider, [&](float v) { seen.push_back(v); });
  tween::Value(slider, 7, 0.3f, true);
  engine.Advance(0.5, 0.02);
  EXPECT_EQ(slider.value(), 7);
  ASSERT_FALSE(seen.empty());
  for (float v : seen) EXPECT_EQ(v, std::round(v)) << "snapped to whole numbers";

  tween::Value(slider, 2, 0.3f);
  // No frame has run since this tween started, so every later frame finds its target gone.
  scene().DestroyImmediate(slider.object());
  engine.Advance(0.5, 0.02);  // ends quietly with its slider
}

}  // namespace
}  // namespace fw::test
