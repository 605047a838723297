#pragma once
// A hovercraft on flat ground under a main camera, in a scene built in code, driven through
// frames of one 0.02 s physics step each and a scripted pointer on a 540 x 960 screen (half the
// canvas's 1080 x 1920 reference, so one canvas unit is half a pixel).

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/log.h"
#include "tests/game/hovercraft/HovercraftRig.h"
#include "tests/support/TestEngine.h"

namespace game::test {

/// Keeps the process-wide screen size for one test and puts the old one back.
class ScreenSize {
 public:
  ScreenSize(int width, int height) : width_(fw::Screen::width()), height_(fw::Screen::height()) {
    fw::Screen::SetSize(width, height);
  }
  ~ScreenSize() { fw::Screen::SetSize(width_, height_); }
  ScreenSize(const ScreenSize&) = delete;
  ScreenSize& operator=(const ScreenSize&) = delete;

 private:
  int width_;
  int height_;
};

class HovercraftTest : public ::testing::Test {
 protected:
  HovercraftTest() {
    UseGameCollisions(engine->settings());
    engine->input().SetSource(&input);
    canvas = &AddCanvas(scene());
    camera = &AddMainCamera(scene(), fw::Quaternion::Euler(45, 0, 0));
    rig = AddHovercraft(scene(), *canvas, shots);
    rig.node().SetPosition({0, kHullHeight, 0});
  }
  ~HovercraftTest() override { engine->input().SetSource(nullptr); }

  fw::Scene& scene() { return engine.scene(); }
  HovercraftControl& hovercraft() { return *rig.control; }
  /// What the game manager does at the level's creation, with the weapon row given.
  void InitHovercraft(const WeaponLevel& weapon = {0.5f, 0.2f, 0, true, 0, 1}, float health = 1) {
    hovercraft().Init(weapon, HealthLevel{health, 0, true, 0});
  }
  /// Init, then what StartGame does.
  void StartDriving() {
    InitHovercraft();
    hovercraft().SetEnabled(true);
  }
  /// Runs frames of one physics step each for `seconds`.
  void Run(double seconds) { engine.Advance(seconds, 0.02); }
  void Frame() { engine.Step(); }
  /// The screen point `offset` pixels from the screen centre.
  static fw::Vector2 FromCentre(fw::Vector2 offset) {
    return fw::Vector2(fw::Screen::width() * 0.5f, fw::Screen::height() * 0.5f) + offset;
  }

  ScreenSize screen{540, 960};
  fw::LogCapture log;
  fw::test::TestEngine engine;
  fw::ScriptedInput input;
  ShotKit shots;
  fw::Canvas* canvas = nullptr;
  fw::Camera* camera = nullptr;
  HovercraftRig rig;
};

}  // namespace game::test
