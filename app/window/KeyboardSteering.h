#pragma once
// Steering without a touch screen: while WASD, the arrow keys or a gamepad's left stick are
// held, a finger the app makes up is held on the screen and moved by the stick's deflection.
// It takes the same path as a real finger, so the on-screen joystick shows under it and
// everything that follows a finger (the hovercraft's pressed state, the menu's tap) follows
// the keys too.

#include "app/window/SdlInput.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace app {

/// The virtual finger of the keys and the gamepad.
class KeyboardSteering {
 public:
  /// Moves, puts down or lifts the finger for this frame. `stick` is the gamepad's deflection
  /// (-1..1, up positive, already past its dead zone); the keys win over it.
  void Update(SdlInput& input, fw::Vector2 stick, const fw::Scene& scene, int width, int height);

 private:
  static fw::Vector2 KeyAxes(const SdlInput& input);

  bool active_ = false;
  fw::Vector2 anchor_;
  fw::Vector2 at_;
  float range_ = 0;
};

}  // namespace app
