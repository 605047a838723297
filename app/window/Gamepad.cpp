/*
 * Keeps at most one controller open, following SDL's plug and unplug events, and turns its left
 * stick into a direction vector.
 */
#include "app/window/Gamepad.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>

namespace app {

Gamepad::~Gamepad() {
  if (controller_) SDL_GameControllerClose(controller_);
}

void Gamepad::Handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    // Here `which` is a device index, but in the removal event it is an instance id, hence the
    // lookup below.
    controller_ = SDL_GameControllerOpen(e.cdevice.which);
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) ==
                 e.cdevice.which) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
}

fw::Vector2 Gamepad::LeftStick() const {
  if (!controller_) return fw::Vector2::Zero();
  auto axis = [&](SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(controller_, a)) / 32767.0f;
  };
  fw::Vector2 v(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length <= kDeadZone) return fw::Vector2::Zero();
  // Travel starts from 0 at the dead zone's edge: a length of 0.6 gives 0.5. Diagonals longer than
  // 1 are capped.
  const float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
  return v * (scaled / length);
}

}  // namespace app
