/*
 * Checks the level's on-screen display: number formats, the compliment label, the progress bar,
 * pointer hits on UI objects and the tap slider. The fixture loads the level and runs one frame; a
 * test then calls the UI manager or a component and reads the named scene objects back, letting
 * time pass where a value is animated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ui/TapTapSlider.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {
namespace {

class HudTest : public LevelTest {
 protected:
  HudTest() {
    LoadLevel();
    Frame();
  }
};

TEST_F(HudTest, CoinCounterAndLevelLabelFormats) {
  struct Case {
    float coins;
    const char* shown;
  };
  // 12.5 shows as 13, so halves round up, where rounding to even would give 12. Four digits are a
  // minimum width: 7 is padded to 0007 and 12345 is shown whole.
  for (const Case c : {Case{0, "0000"}, Case{7, "0007"}, Case{12.6f, "0013"}, Case{12.5f, "0013"},
                       Case{12345, "12345"}}) {
    ui().RefreshCoins(c.coins);
    EXPECT_EQ(TextOf("CoinsText"), c.shown) << c.coins;
  }
  ui().SetLevel(1);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
}

TEST_F(HudTest, ALaterComplimentIsHiddenByTheEarliersClosingFade) {
  fw::Text& label = Get<fw::Text>("ComplimentText");
  ui().SetCompliment("NICE");
  Advance(0.1);
  EXPECT_EQ(label.text, "NICE");
  EXPECT_FLOAT_EQ(label.color.a, 1.0f);
  Advance(0.9);
  // This call comes 1.0 s after the first, whose sequence is still running and works on the same
  // label, so its closing fade also takes the new word away.
  ui().SetCompliment("GREAT");
  Advance(0.1);
  EXPECT_EQ(label.text, "GREAT");
  EXPECT_FLOAT_EQ(label.color.a, 1.0f);
  Advance(0.6);  // 1.6 s after the first call
  EXPECT_FLOAT_EQ(label.color.a, 0.0f) << "the first sequence's fade-out";
}

TEST_F(HudTest, ProgressGlidesToItsValue) {
  ui().UpdateProgress(0.8f);
  Advance(0.1);
  const float partWay = Get<fw::Slider>("StageProgress").value();
  // The two readings, at 0.1 s and at 0.4 s in all, bracket the glide: on its way at the first,
  // arrived by the second.
  Advance(0.3);
  EXPECT_GT(partWay, 0.0f);
  EXPECT_LT(partWay, 0.8f);
  EXPECT_FLOAT_EQ(Get<fw::Slider>("StageProgress").value(), 0.8f);
  ui().EnableProgress(false);
  EXPECT_FALSE(Object("StageProgress").activeSelf());
}

TEST_F(HudTest, PointerOverUiOnlyCountsTheUiLayer) {
  // The menu covers the screen but draws nothing; the coin icon does not take ray casts.
  input.MovePointer({540, 960});
  Frame();
  EXPECT_FALSE(UIManager::IsPointerOverUIElement());
  EXPECT_EQ(UIManager::GetObjectOverUIElement(), nullptr);

  ui().SwitchScreen(UIManager::Screen::LEVEL_FAILED_PANEL);
  const fw::Rect button = Get<fw::RectNode>("WeaponButton").worldRect();
  input.MovePointer(button.center());
  // The scripted pointer position reaches the engine only when a frame runs.
  Frame();
  EXPECT_TRUE(UIManager::IsPointerOverUIElement());
  EXPECT_EQ(UIManager::GetObjectOverUIElement(), &Object("WeaponButton"));

  // The button still lies under the pointer but is no longer on the UI layer. No frame runs before
  // the check, so the query has to read the layer as it is now.
  Object("WeaponButton").SetLayer(0);
  EXPECT_FALSE(UIManager::IsPointerOverUIElement());
}

TEST_F(HudTest, TapTapColourAndPercentage) {
  struct Case {
    float progress;
    const char* text;
    fw::Color fill;
  };
  // Red is 1 - progress and green is progress, so 0.05 gives (0.95, 0.05, 0). The colour is held
  // to 0..1 but the text is not: 1.5 reads 150% in full green and -0.2 reads -20% in full red. The
  // text has at least two digits, hence 05%.
  const Case cases[] = {
      {0.5f, "50%", {0.5f, 0.5f, 0, 1}}, {0.05f, "05%", {0.95f, 0.05f, 0, 1}},
      {1.0f, "100%", {0, 1, 0, 1}},      {1.5f, "150%", {0, 1, 0, 1}},
      {-0.2f, "-20%", {1, 0, 0, 1}},
  };
  auto& slider = Get<TapTapSlider>("TapTapSlider");
  for (const Case& c : cases) {
    slider.UpdateColor(c.progress);
    EXPECT_EQ(TextOf("Power"), c.text) << c.progress;
    EXPECT_EQ(Get<fw::Image>("PowerFill").color, c.fill) << c.progress;
  }
}

TEST_F(HudTest, TapTapLabelPulsesAndRestsAtItsScale) {
  ui().EnableTapTapSlider(true);
  EXPECT_TRUE(Object("TapTapSlider").activeSelf());
  EXPECT_TRUE(Object("TapTapText").activeSelf());
  Advance(0.05);
  EXPECT_GT(Object("TapTapText").node().localScale().x, 1.0f);
  ui().EnableTapTapTxt(false);
  Advance(0.3);
  EXPECT_FALSE(Object("TapTapText").activeSelf());
  // The pulse must not leave its last size behind, or the label would come back at a wrong scale
  // the next time it is shown.
  EXPECT_FLOAT_EQ(Object("TapTapText").node().localScale().x, 1.3423f);

  ui().UpdateTapTapProgress(0.5f);
  // No frame has run since the call, while the slider's own value is given 0.4 s to arrive.
  EXPECT_EQ(TextOf("Power"), "50%") << "the label jumps at once";
  Advance(0.4);
  EXPECT_FLOAT_EQ(Get<fw::Slider>("TapTapSlider").value(), 0.5f);
}

}  // namespace
}  // namespace game::test
