#include "app/window/KeyboardSteering.h"

#include <algorithm>
#include <cmath>

#include "platform/ui.h"

namespace app {

fw::Vector2 KeyboardSteering::KeyAxes(const SdlInput& input) {
  using fw::KeyCode;
  auto axis = [&](KeyCode plus, KeyCode altPlus, KeyCode minus, KeyCode altMinus) {
    const float p = input.held(plus) || input.held(altPlus) ? 1.0f : 0.0f;
    const float m = input.held(minus) || input.held(altMinus) ? 1.0f : 0.0f;
    return p - m;
  };
  fw::Vector2 keys(axis(KeyCode::kD, KeyCode::kRight, KeyCode::kA, KeyCode::kLeft),
                   axis(KeyCode::kW, KeyCode::kUp, KeyCode::kS, KeyCode::kDown));
  // Diagonals are as strong as straight lines, as a thumb on a stick.
  const float length = std::sqrt(keys.x * keys.x + keys.y * keys.y);
  return length > 1.0f ? keys / length : keys;
}

void KeyboardSteering::Update(SdlInput& input, fw::Vector2 stick, const fw::Scene& scene, int width,
                              int height) {
  fw::Vector2 axes = KeyAxes(input);
  if (axes.x == 0 && axes.y == 0) axes = stick;
  const bool wanted = axes.x != 0 || axes.y != 0;
  if (!active_) {
    // A held mouse button already drives the pointer; the finger would fight it.
    if (!wanted || input.paused()) return;
    anchor_ = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.4f};
    // Full deflection of the game's stick, in pixels; a fifth of the screen when it has none.
    range_ = 0.2f * static_cast<float>(std::min(width, height));
    if (const auto* joystick = scene.FindObjectOfType<fw::OnScreenJoystick>()) {
      range_ = joystick->movementRange * std::fabs(joystick->node().lossyScale().x);
    }
    input.Queue(fw::TouchEvent{SdlInput::kAppFinger, fw::TouchPhase::kBegan, anchor_});
    at_ = anchor_;
    active_ = true;
  }
  if (!wanted || input.paused()) {
    input.Queue(fw::TouchEvent{SdlInput::kAppFinger, fw::TouchPhase::kEnded, at_});
    active_ = false;
    return;
  }
  const fw::Vector2 target = anchor_ + axes * range_;
  if (target.x != at_.x || target.y != at_.y) {
    at_ = target;
    input.Queue(fw::TouchEvent{SdlInput::kAppFinger, fw::TouchPhase::kMoved, at_});
  }
}

}  // namespace app
