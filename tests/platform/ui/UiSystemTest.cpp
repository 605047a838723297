/*
 * Checks the order in which UI graphics are drawn and the order in which a ray cast reports them.
 * Canvases are ranked by sort order and then by creation, and inside a canvas a parent is drawn
 * before its children and earlier siblings before later ones. A ray cast returns the reverse, so
 * the graphic on top comes first. Other tests cover what removes a graphic from the hits and how
 * CanvasGroup settings pass down a subtree.
 */
#include "platform/ui/UiSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UiRaycastTest : public UiTest {
 protected:
  // Reduces the hits to object names in the order returned, so a test can compare the whole stack
  // at a point in one line.
  std::vector<std::string> HitNames(Vector2 at) {
    std::vector<std::string> names;
    for (const UiRaycastResult& hit : engine->ui().Raycast(scene(), at)) {
      names.push_back(hit.object->name());
    }
    return names;
  }
};

TEST_F(UiRaycastTest, HitsComeTopmostFirst) {
  // Created first but sorted above the other canvas.
  Canvas& overlay = MakeCanvas("overlay", 1);
  MakeImage(overlay, "toast", Centered({100, 100}));
  Canvas& hud = MakeCanvas("hud", 0);
  MakeImage(hud, "background", FullStretch());
  Image& panel = MakeImage(hud, "panel", Centered({400, 400}));
  MakeImage(panel, "icon", Centered({100, 100}));
  MakeImage(hud, "frame", Centered({600, 600}));

  // The toast wins through its canvas's sort order of 1. Within the hud, the frame was created
  // last and so lies over the icon, although the icon is nested deeper.
  EXPECT_THAT(HitNames({270, 480}), ElementsAre("toast", "frame", "icon", "panel", "background"));
  // The frame is 300 pixels wide and starts at x 120, so only the background reaches this corner.
  EXPECT_THAT(HitNames({10, 10}), ElementsAre("background"));
  EXPECT_THAT(HitNames({-1, 10}), IsEmpty()) << "off the screen";

  const std::vector<UiRaycastResult> hits = engine->ui().Raycast(scene(), {270, 480});
  EXPECT_EQ(hits[0].sortOrder, 1);
  EXPECT_EQ(hits[2].depth, 2) << "icon lies under panel under the canvas";
  EXPECT_GT(hits[1].drawIndex, hits[2].drawIndex);
  EXPECT_EQ(hits[2].graphic->object().name(), "icon");
}

TEST_F(UiRaycastTest, OnlyActiveEnabledTargetsAreHit) {
  Canvas& hud = MakeCanvas();
  // These images all cover the whole screen, so a missing name can only be due to the one setting
  // that was changed, not to its position.
  MakeImage(hud, "background", FullStretch());
  MakeImage(hud, "inactive", FullStretch()).object().SetActive(false);
  MakeImage(hud, "disabled", FullStretch()).SetEnabled(false);
  MakeImage(hud, "decoration", FullStretch()).raycastTarget = false;
  Image& invisible = MakeImage(hud, "invisible", FullStretch());
  invisible.color = Color::Clear();
  Canvas& off = MakeCanvas("off");
  MakeImage(off, "on disabled canvas", FullStretch());
  off.SetEnabled(false);

  EXPECT_THAT(HitNames({100, 100}), ElementsAre("invisible", "background"))
      << "transparency does not stop a ray cast";
}

TEST_F(UiRaycastTest, AGroupNotBlockingRaycastsHidesItsSubtree) {
  Canvas& hud = MakeCanvas();
  MakeImage(hud, "background", FullStretch());
  Image& screen = MakeImage(hud, "screen", FullStretch());
  Image& button = MakeImage(screen, "button", Centered({200, 200}));
  CanvasGroup& group = screen.object().AddComponent<CanvasGroup>();
  CanvasGroup& inner = button.object().AddComponent<CanvasGroup>();

  // Both groups block by default, so this is the baseline for the changes below.
  EXPECT_THAT(HitNames({270, 480}), ElementsAre("button", "screen", "background"));

  group.blocksRaycasts = false;
  EXPECT_THAT(HitNames({270, 480}), ElementsAre("background"))
      << "an inner group that blocks does not undo an outer one that does not";

  group.blocksRaycasts = true;
  inner.blocksRaycasts = false;
  EXPECT_THAT(HitNames({270, 480}), ElementsAre("screen", "background"));

  group.alpha = 0;
  // The inner group still has blocksRaycasts false, so the button's return shows that disabling
  // the group removes its effect.
  inner.SetEnabled(false);
  EXPECT_THAT(HitNames({270, 480}), ElementsAre("button", "screen", "background"))
      << "alpha 0 still blocks; a disabled group counts for nothing";
}

TEST_F(UiRaycastTest, GroupAlphaMultipliesDownTheSubtree) {
  Canvas& hud = MakeCanvas();
  Image& screen = MakeImage(hud, "screen", FullStretch());
  Image& panel = MakeImage(screen, "panel", FullStretch());
  Image& icon = MakeImage(panel, "icon", Centered({10, 10}));
  Image& beside = MakeImage(hud, "beside", Centered({10, 10}));
  icon.color = {1, 0, 0, 0.8f};
  screen.object().AddComponent<CanvasGroup>().alpha = 0.5f;
  panel.object().AddComponent<CanvasGroup>().alpha = 0.5f;
  // A second, disabled group on the same object must leave the product unchanged.
  panel.object().AddComponent<CanvasGroup>().SetEnabled(false);

  // 0.5 from the screen times 0.5 from the panel is 0.25. With the icon's own alpha of 0.8 that
  // makes 0.2, while `beside` is outside both groups and keeps 1.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon.node()), 0.25f);
  EXPECT_EQ(icon.EffectiveColor(), Color(1, 0, 0, 0.2f));
  EXPECT_FLOAT_EQ(screen.EffectiveColor().a, 0.5f);
  EXPECT_FLOAT_EQ(beside.EffectiveColor().a, 1.0f);
}

TEST_F(UiRaycastTest, DrawOrderWalksParentsBeforeChildren) {
  Canvas& hud = MakeCanvas();
  Image& a = MakeImage(hud, "a", FullStretch());
  MakeImage(a, "a1", FullStretch());
  MakeImage(hud, "b", FullStretch());
  Canvas& top = MakeCanvas("top", 2);
  MakeImage(top, "t", FullStretch());

  std::vector<std::string> order;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene())) {
    canvas->ForEachGraphic([&](Graphic& g, int) { order.push_back(g.object().name()); });
  }
  // The child a1 comes before its parent's sibling b, so the walk finishes a subtree before moving
  // on.
  EXPECT_THAT(order, ElementsAre("a", "a1", "b", "t"));
}

// Canvases draw by sort order, ties in creation order, however they were enabled; a canvas
// inside another is drawn with it.
TEST_F(UiRaycastTest, CanvasesDrawBySortOrderThenCreationOrder) {
  Canvas& first = MakeCanvas("first");
  Canvas& top = MakeCanvas("top", 3);
  Canvas& second = MakeCanvas("second");
  Canvas& inner = MakeCanvas("inner");
  // The inner canvas was created as a root and becomes nested only here, so it must leave the list
  // of canvases drawn on their own.
  inner.node().SetParent(&second.node());
  // `first` is enabled again last of all. If the order of enabling broke ties, it would come after
  // `second`, which has the same sort order of 0.
  first.SetEnabled(false);
  top.object().SetActive(false);
  top.object().SetActive(true);
  first.SetEnabled(true);

  std::vector<std::string> order;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene()))
    order.push_back(canvas->object().name());
  EXPECT_THAT(order, ElementsAre("first", "second", "top"));
}

}  // namespace
}  // namespace fw::test
