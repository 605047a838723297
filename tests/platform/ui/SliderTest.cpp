/*
 * Checks that a Slider's value, its fill and its listeners stay in step, whether the value is set
 * in code or by the pointer. The bar is 200 pixels wide, so a value between 0 and 1 maps directly
 * to a fill width and a pointer x.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

// A 400 x 40 unit bar (200 x 20 pixels from x 170 to 370) whose fill stretches over a fill area.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    Canvas& canvas = MakeCanvas();
    Image& background = MakeImage(canvas, "bar", Centered({400, 40}));
    slider = &background.object().AddComponent<Slider>();
    RectNode& area = MakeRect(*slider, "fill area", FullStretch());
    fill = &MakeImage(area, "fill", FullStretch());
    slider->fillRect = fill->rectNode();
    slider->onValueChanged.Add(*slider, [this](float v) { changes.push_back(v); });
  }

  // This measures the laid-out rect in pixels, so it sees the slider resizing the fill rect.
  float FillWidth() const { return fill->screenRect().width; }

  Slider* slider = nullptr;
  Image* fill = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, TheFillFollowsTheValue) {
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(FillWidth(), 50);
  EXPECT_FLOAT_EQ(fill->screenRect().xMin(), 170) << "it fills from the left";

  // 2 is clamped to the maximum of 1, and listeners get the clamped value. Setting 1 again changes
  // nothing and adds no entry.
  slider->SetValue(2);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(FillWidth(), 200);
  slider->SetValue(1);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1})) << "told of changes only";

  slider->maxValue = 10;
  // Setting the value after the new maximum updates the fill: 5 of 10 is half of 200 pixels.
  slider->SetValue(5);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(FillWidth(), 100);
}

TEST_F(SliderTest, AnInteractableSliderFollowsThePointer) {
  // (220 - 170) / 200 = 0.25, so the press alone sets the value before any drag.
  pointer.PressPointer({220, 480});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  pointer.MovePointer({500, 480});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1) << "dragged past its end";
  pointer.ReleasePointer({500, 480});
  engine.Step();

  slider->interactable = false;
  // A click at the left end would bring the value to 0 if the slider still reacted, so staying at
  // 1 proves it was ignored.
  pointer.ClickPointer({170, 480});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace fw::test
