#pragma once
// The first game controller plugged in: its left stick steers like the arrow keys, past a dead
// zone; its buttons are read by the window loop through SDL's controller events.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "platform/math.h"

namespace app {

/// One open game controller, if any.
class Gamepad {
 public:
  /// Share of the stick's travel around the centre that reads as rest.
  static constexpr float kDeadZone = 0.2f;

  Gamepad() = default;
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  /// Opens a controller that was plugged in, closes one that was pulled out.
  void Handle(const SDL_Event& event);
  /// The left stick, -1..1 on each axis with up positive, rescaled past the dead zone.
  fw::Vector2 LeftStick() const;

 private:
  SDL_GameController* controller_ = nullptr;
};

}  // namespace app
