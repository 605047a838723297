#include <gtest/gtest.h>

#include "app/window/ButtonFocus.h"
#include "game/GameTypes.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "tests/app/render/OffscreenFixture.h"

namespace app::test {
namespace {

// The level of the test assets played to its result panel with the keyboard's path: Enter on
// the menu taps it, Tab walks the buttons, Enter clicks the focused one.
class KeyboardPlay : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    game::RegisterGameTypes(engine->types());
    engine->input().SetSource(&input);
    ASSERT_TRUE(engine->storage().WriteAllText(game::GameManager::filePath(), "{}"));
    std::string error;
    ASSERT_TRUE(engine->LoadSceneNow("PhxControl", &error)) << error;
    Frame();
  }
  void TearDown() override {
    engine->input().SetSource(nullptr);
    OffscreenTest::TearDown();
  }
  void Frame() { engine->RunFrame(1.0 / 60.0); }
  void Enter() {
    focus.Press(engine.scene(), input, kWidth, kHeight);
    Frame();
  }
  fw::Button* Button(const std::string& name) {
    for (fw::SceneObject* o : engine.scene().objects()) {
      if (o->name() == name) return o->GetComponent<fw::Button>();
    }
    return nullptr;
  }

  fw::LogCapture log;
  fw::test::TestEngine engine{FERROWISP_TEST_DATA "/level"};
  SdlInput input;
  ButtonFocus focus;
};

TEST_F(KeyboardPlay, EnterStartsTheLevelAndTabReachesTheBattleButton) {
  EXPECT_EQ(focus.focused(), nullptr);
  Enter();  // no buttons on the menu: a tap in the middle
  EXPECT_EQ(game::GameManager::status(), game::GameManager::Status::STARTED);

  game::GameManager::GameOver(false);
  engine.Advance(3.7);  // the wait, then the panel's fade
  const FramePixels plain = Draw(*engine, "result-panel");
  Enter();  // the first press shows where the focus is
  ASSERT_NE(focus.focused(), nullptr);
  view->renderer().overlay().focused = focus.focused();  // as the window loop hands it on
  const FramePixels ringed = Draw(*engine, "result-panel-focus");
  int changed = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) changed += plain.At(x, y) != ringed.At(x, y);
  }
  EXPECT_GT(changed, 100) << "the focused button shows a ring";
  view->renderer().overlay().focused = nullptr;

  fw::Handle<fw::Button> battle = Button("BattleButton");
  ASSERT_TRUE(battle);
  for (int i = 0; i < 5 && focus.focused() != battle.Get(); ++i) focus.Step(engine.scene(), false);
  ASSERT_EQ(focus.focused(), battle.Get()) << "Tab reaches the battle button";
  Enter();
  Frame();
  EXPECT_FALSE(battle) << "the click loaded the level again";
  EXPECT_EQ(game::GameManager::status(), game::GameManager::Status::NOT_STARTED);
}

TEST_F(KeyboardPlay, AHiddenButtonLosesTheFocus) {
  Enter();
  game::GameManager::GameOver(false);
  engine.Advance(3.7);
  focus.Step(engine.scene(), false);
  fw::Button* focused = const_cast<fw::Button*>(static_cast<const fw::Button*>(focus.focused()));
  ASSERT_NE(focused, nullptr);
  focused->object().SetActive(false);
  EXPECT_EQ(focus.focused(), nullptr);
}

}  // namespace
}  // namespace app::test
