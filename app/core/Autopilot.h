#pragma once
// Plays the game headless the way a person would, through the same input path as a finger:
// the scripted input source's pointer, which the event system routes to the on-screen joystick
// and the buttons. On the menu it taps the screen; in play it holds the joystick and steers
// (PilotSteering); on the result panel it claims the cash, buys what the coins cover and
// presses battle (ShopPilot), each tap at the button's place on the screen. It reads the game
// only to decide, as a player reads the screen; it never calls into it.

#include <cstdint>

#include "app/core/LevelEnemies.h"
#include "app/core/PilotDice.h"
#include "app/core/PilotSteering.h"
#include "app/core/ShopPilot.h"
#include "game/flow/GameManager.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace app {

/// Scripted decisions for headless runs, shots and benchmarks.
class Autopilot {
 public:
  /// `seed` picks the pilot's hesitations and wobbles.
  explicit Autopilot(fw::ScriptedInput& input, uint64_t seed = 1);

  /// Queues this frame's input; `seconds` is the game time so far.
  void BeforeFrame(double seconds);

  /// The enemies of the level being played (empty before the first level comes up).
  const LevelEnemies& enemies() const { return enemies_; }

 private:
  enum class Phase { kMenu, kPlaying, kResult };

  /// A new level scene came up.
  void Begin(game::GameManager& manager, double seconds);
  void Steer(game::HovercraftControl& hovercraft, double seconds);
  void Release();
  void OnResultPanel(double seconds);

  fw::ScriptedInput& input_;
  PilotDice dice_;
  PilotSteering steering_;
  ShopPilot shop_;
  LevelEnemies enemies_;
  fw::Handle<game::GameManager> manager_;
  fw::Handle<fw::Camera> camera_;
  fw::Handle<fw::Canvas> stickCanvas_;
  Phase phase_ = Phase::kMenu;
  double waitUntil_ = 0;
  bool holding_ = false;
  fw::Vector2 thumb_;   // where the finger went down on the joystick
  fw::Vector2 offset_;  // how far it is pushed from there, in pixels
};

}  // namespace app
