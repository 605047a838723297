#pragma once
// A level scene loaded from the small test assets (tests/data/level), on an engine with a
// private data folder, driven by scripted input on a 1080 x 1920 screen.

#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "tests/support/TestEngine.h"

namespace game::test {

class LevelTest : public ::testing::Test {
 protected:
  LevelTest();
  ~LevelTest() override;

  /// Loads the level scene; fails the test on a load error.
  void LoadLevel();
  /// Runs frames of 1/60 s for `seconds`.
  void Advance(double seconds) { engine.Advance(seconds, 1.0 / 60.0); }
  void Frame() { engine->RunFrame(1.0 / 60.0); }
  /// A press and release at `point` (pixels), then a frame to deliver it.
  void Tap(fw::Vector2 point);
  /// Taps the centre of the named object's screen rectangle.
  void TapObject(const std::string& name);

  fw::SceneObject& Object(const std::string& name);
  template <class T>
  T& Get(const std::string& name) {
    T* component = Object(name).GetComponent<T>();
    EXPECT_NE(component, nullptr) << name;
    return *component;
  }
  const std::string& TextOf(const std::string& name) { return Get<fw::Text>(name).text; }
  std::string SavedText();
  UIManager& ui() { return GameManager::UI(); }

  fw::LogCapture log;
  fw::test::TestEngine engine;
  fw::ScriptedInput input;
};

}  // namespace game::test
