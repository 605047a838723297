/*
 * Checks how the UI manager switches between screens and how a screen fades its canvas group in
 * and out. The fixture builds two screens that start transparent and closed to input; Init has to
 * run before SwitchScreen, because it collects the screens the manager can find. The tests then
 * run frames of a chosen length and read the alpha, the input flags and the active state, which
 * shows both the pace of a fade and the order of its steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ui/BaseScreen.h"
#include "game/ui/GamePanel.h"
#include "game/ui/MenuPanel.h"
#include "tests/support/SetFields.h"
#include "tests/support/TestEngine.h"

namespace game::test {
namespace {

// Runs an action once, in its next Update.
class Shower : public fw::Component {
 public:
  FW_COMPONENT(Shower)
  std::function<void()> action;

 protected:
  void Update() override {
    // The exchange empties action before the call is made, so it runs once, and an action could
    // set a new one for the next Update without losing it.
    if (action) std::exchange(action, nullptr)();
  }
};

// A canvas with a UI manager and two screens built in code; the fader's timing is what matters.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    canvas = &engine.scene().CreateObject("Canvas");
    canvas->AddComponent<fw::RectNode>();
    canvas->AddComponent<fw::Canvas>();
    manager = &canvas->AddComponent<UIManager>();
    menu = &AddScreen<MenuPanel>("Menu", UIManager::Screen::MENU_PANEL);
    game = &AddScreen<GamePanel>("Game", UIManager::Screen::GAME_PLAY_PANEL);
  }
  template <class T>
  T& AddScreen(const std::string& name, UIManager::Screen id) {
    fw::SceneObject& o = engine.scene().CreateObject(name, &canvas->node());
    o.AddComponent<fw::RectNode>();
    auto& group = o.AddComponent<fw::CanvasGroup>();
    // The group starts as a hidden screen would look, so a later alpha above 0 or a raised flag
    // can only come from a fade.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    T& screen = o.AddComponent<T>();
    // The field accepts the enum's number, as here, as well as its name, as in the test of hidden
    // screens below.
    fw::test::SetFields(screen, "{\"screen\": " + std::to_string(static_cast<int>(id)) + "}");
    return screen;
  }
  fw::CanvasGroup& Group(BaseScreen& s) { return *s.object().GetComponent<fw::CanvasGroup>(); }
  void FrameOf(double seconds) { engine->RunFrame(seconds); }

  fw::test::TestEngine engine;
  fw::SceneObject* canvas;
  UIManager* manager;
  MenuPanel* menu;
  GamePanel* game;
};

TEST_F(ScreensTest, InitRegistersActiveScreensAndHidesThem) {
  fw::SceneObject& hidden = engine.scene().CreateObject("Hidden", &canvas->node());
  // Made inactive before Init, so the search for screens passes it by and its id finds nothing
  // afterwards.
  hidden.SetActive(false);
  hidden.AddComponent<fw::CanvasGroup>();
  GamePanel& unregistered = hidden.AddComponent<GamePanel>();
  fw::test::SetFields(unregistered, R"({"screen": "LEVEL_FAILED_PANEL"})");

  manager->Init();
  EXPECT_EQ(manager->screens.size(), 2u);
  EXPECT_FALSE(menu->object().activeSelf());
  EXPECT_FALSE(game->object().activeSelf());
  EXPECT_EQ(manager->FindByScreen(UIManager::Screen::MENU_PANEL), menu);
  EXPECT_EQ(manager->FindByScreen(UIManager::Screen::LEVEL_FAILED_PANEL), nullptr);
}

TEST_F(ScreensTest, AFadeInAdvancesAtTheEndOfEachFrameAndSetsTheFlagsLast) {
  manager->Init();
  // Gives the clock a frame time of 0.125 s before the fade starts.
  engine->RunFrame(0.125);
  // Show inside a frame, as the game does: the first pass of the fade runs at once.
  float alphaAtReturn = -1;
  auto& shower = engine.scene().CreateObject("shower").AddComponent<Shower>();
  shower.action = [&] {
    manager->SwitchScreen(UIManager::Screen::MENU_PANEL);
    alphaAtReturn = Group(*menu).alpha;
  };
  std::vector<float> alphas;
  std::vector<bool> interactable;
  for (int i = 0; i < 5; ++i) {
    FrameOf(0.125);
    alphas.push_back(Group(*menu).alpha);
    interactable.push_back(Group(*menu).interactable);
  }
  // 0.25 at once, then one frame's share at the end of every frame; the flags a frame later.
  EXPECT_FLOAT_EQ(alphaAtReturn, 0.25f);
  // Each 0.125 s frame adds 0.25. The call itself gives 0.25, the end of that same frame 0.5, then
  // 0.75 and 1.0, and the flags follow in the fourth frame. ElementsAre compares floats exactly,
  // which works because these steps have exact binary forms.
  EXPECT_THAT(alphas, ::testing::ElementsAre(0.5f, 0.75f, 1.0f, 1.0f, 1.0f));
  EXPECT_THAT(interactable, ::testing::ElementsAre(false, false, false, true, true));
  EXPECT_TRUE(Group(*menu).blocksRaycasts);
}

TEST_F(ScreensTest, SwitchingHidesAtOnceAndShowsTheTarget) {
  manager->Init();
  manager->SwitchScreen(UIManager::Screen::MENU_PANEL);
  // No frame runs between the two calls or before the checks, so the menu must go inactive within
  // this call, without a fade-out.
  manager->SwitchScreen(UIManager::Screen::GAME_PLAY_PANEL);
  EXPECT_FALSE(menu->object().activeSelf());
  EXPECT_TRUE(game->object().activeSelf());
}

TEST_F(ScreensTest, HidingDuringAFadeInStopsItPartWay) {
  manager->Init();
  manager->SwitchScreen(UIManager::Screen::MENU_PANEL);
  FrameOf(0.1);
  const float partWay = Group(*menu).alpha;
  // Hide(true) takes effect at once and leaves alpha where the fade had brought it. The frame
  // after it would show a fade that was still running as a changed alpha or a raised flag.
  menu->Hide(true);
  FrameOf(0.1);
  EXPECT_GT(partWay, 0.0f);
  EXPECT_LT(partWay, 1.0f);
  EXPECT_FLOAT_EQ(Group(*menu).alpha, partWay);
  EXPECT_FALSE(Group(*menu).interactable);
}

TEST_F(ScreensTest, ReshowingTheShownScreenFadesFromItsCurrentAlpha) {
  manager->Init();
  manager->SwitchScreen(UIManager::Screen::MENU_PANEL);
  engine.Advance(1.0, 0.1);
  ASSERT_FLOAT_EQ(Group(*menu).alpha, 1.0f);
  // The group is at full alpha already; were the fade to start again from 0, the check right after
  // this call would see it.
  manager->SwitchScreen(UIManager::Screen::MENU_PANEL);
  EXPECT_TRUE(menu->object().activeSelf());
  EXPECT_FLOAT_EQ(Group(*menu).alpha, 1.0f);
}

TEST_F(ScreensTest, AFadeOutEndsHiddenAndAFadeMakesNoProgressWhileTimeStands) {
  manager->Init();
  manager->SwitchScreen(UIManager::Screen::GAME_PLAY_PANEL);
  // Fades run on scaled time, so at scale 0 five frames add nothing and alpha stays at the 0 it
  // started from.
  engine->clock().SetTimeScale(0);
  engine.Advance(0.5, 0.1);
  EXPECT_FLOAT_EQ(Group(*game).alpha, 0.0f);
  engine->clock().SetTimeScale(1);
  // Lets the fade-in finish first, so that the fade-out below starts from a fully shown screen.
  engine.Advance(1.0, 0.1);
  // Hide(false) fades over several frames, and the object goes inactive by the end of it, not at
  // the call.
  game->Hide(false);
  engine.Advance(1.0, 0.1);
  EXPECT_FALSE(game->object().activeSelf());
  EXPECT_FLOAT_EQ(Group(*game).alpha, 0.0f);
  EXPECT_FALSE(Group(*game).blocksRaycasts);
}

}  // namespace
}  // namespace game::test
