/*
 * Turns the events of one frame into state that the queries read until the next BeginFrame. Each
 * polled event goes to the Apply overload for its type, which updates switches, pointer, scroll or
 * touches. Touch events also reach the touch list, and those of the one finger driving the pointer
 * are rewritten as pointer events, so finger and mouse share button 0 and the same code.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Assert.h"

namespace fw {

void Input::BeginFrame() {
  // Only the edges are cleared; held carries over, since a source reports changes and not keys
  // that stay down.
  for (Switch& b : buttons_) b.down = b.up = false;
  for (Switch& k : keys_) k.down = k.up = false;
  pointerMotion_ = Vector2::Zero();
  scrollNotches_ = 0.0f;
  touches_.BeginFrame();

  events_.clear();
  if (source_) source_->Poll(events_);
  // Order matters: a press followed by a release leaves the switch up with both edges set, while
  // the reverse order leaves it held.
  for (const InputEvent& event : events_) {
    std::visit([this](const auto& e) { Apply(e); }, event);
  }
}

bool Input::GetMouseButton(int button) const {
  return Button(button).held;
}

bool Input::GetMouseButtonDown(int button) const {
  return Button(button).down;
}

bool Input::GetMouseButtonUp(int button) const {
  return Button(button).up;
}

float Input::GetAxis(std::string_view axisName) const {
  if (axisName == "Horizontal") {
    return KeyAxis(KeyCode::kD, KeyCode::kRight, KeyCode::kA, KeyCode::kLeft);
  }
  if (axisName == "Vertical")
    return KeyAxis(KeyCode::kW, KeyCode::kUp, KeyCode::kS, KeyCode::kDown);
  if (axisName == "Mouse X") return pointerMotion_.x * kMouseAxisPerPixel;
  if (axisName == "Mouse Y") return pointerMotion_.y * kMouseAxisPerPixel;
  if (axisName == "Mouse ScrollWheel") return scrollNotches_ * kScrollAxisPerNotch;
  // Where the assertion does not stop the program, an unknown axis reads as 0.
  FW_ASSERT(false, ("unknown input axis \"" + std::string(axisName) +
                    "\": use Horizontal, Vertical, Mouse X, Mouse Y or Mouse ScrollWheel")
                       .c_str());
  return 0.0f;
}

float Input::GetAxisRaw(std::string_view axisName) const {
  return GetAxis(axisName);
}

void Input::Switch::Press() {
  if (held) return;  // a second source of the same press (repeat, mouse and finger) adds nothing
  held = true;
  down = true;
}

void Input::Switch::Release() {
  // A release without a press reports no edge. Presses are not counted, so the first release ends
  // the hold however many sources pressed.
  if (!held) return;
  held = false;
  up = true;
}

void Input::Apply(const PointerButtonEvent& e) {
  if (e.button < 0 || e.button >= kMouseButtonCount) return;  // extra mouse buttons go unread
  // The position is set without adding to pointerMotion_, which makes a press elsewhere a jump and
  // not motion.
  pointer_ = e.position;
  if (e.down) {
    if (e.button == 0) pressPosition_ = e.position;
    buttons_[static_cast<size_t>(e.button)].Press();
  } else {
    buttons_[static_cast<size_t>(e.button)].Release();
  }
}

void Input::Apply(const PointerMoveEvent& e) {
  // Moves add up over the frame: from x 10 to 30 and then to 25 gives 20 - 5 = 15 pixels, which
  // "Mouse X" reports as 1.5.
  pointerMotion_ += e.position - pointer_;
  pointer_ = e.position;
}

void Input::Apply(const TouchEvent& e) {
  touches_.Apply(e);
  // The pointer follows its finger event by event, so a tap within one frame is a press and a
  // release of that frame even though the touch list shows its end a frame later.
  switch (e.phase) {
    case TouchPhase::kBegan:
      // A finger claims the pointer only at its begin, so one that is already down does not take
      // over when the driving finger lifts.
      if (pointerFinger_ >= 0) return;
      pointerFinger_ = e.fingerId;
      Apply(PointerButtonEvent{0, true, e.position});
      return;
    case TouchPhase::kMoved:
      if (e.fingerId == pointerFinger_) Apply(PointerMoveEvent{e.position});
      return;
    case TouchPhase::kEnded:
    case TouchPhase::kCanceled:
      if (e.fingerId != pointerFinger_) return;
      pointerFinger_ = -1;
      // The move comes first so that the last stretch before the lift counts as motion; the button
      // event alone would only set the position.
      Apply(PointerMoveEvent{e.position});
      Apply(PointerButtonEvent{0, false, e.position});
      return;
    case TouchPhase::kStationary:
      return;
  }
}

void Input::Apply(const KeyEvent& e) {
  // kCount equals the size of keys_, so using it as an index would run past the end.
  if (e.key == KeyCode::kCount) return;
  if (e.down) {
    Key(e.key).Press();
  } else {
    Key(e.key).Release();
  }
}

void Input::Apply(const ScrollEvent& e) {
  scrollNotches_ += e.notches;
}

const Input::Switch& Input::Button(int button) const {
  FW_ASSERT(button >= 0 && button < kMouseButtonCount, "mouse buttons are 0, 1 and 2");
  return buttons_[static_cast<size_t>(button)];
}

const Input::Switch& Input::Key(KeyCode key) const {
  FW_ASSERT(key != KeyCode::kCount, "KeyCode::kCount is not a key");
  return keys_[static_cast<size_t>(key)];
}

float Input::KeyAxis(KeyCode positive, KeyCode altPositive, KeyCode negative,
                     KeyCode altNegative) const {
  const bool up = GetKey(positive) || GetKey(altPositive);
  const bool down = GetKey(negative) || GetKey(altNegative);
  // Opposite keys cancel out, 1 - 1 = 0, and holding both keys of one side still gives 1.
  return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

}  // namespace fw
