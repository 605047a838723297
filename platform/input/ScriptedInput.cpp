/*
 * Queues scripted events in call order and hands them all over at the next poll. The methods only
 * append to the queue; no input state changes until Input polls and applies the events.
 */
#include "platform/input/ScriptedInput.h"

namespace fw {

void ScriptedInput::PressPointer(Vector2 position, int button) {
  queue_.push_back(PointerButtonEvent{button, true, position});
}

void ScriptedInput::MovePointer(Vector2 position) {
  queue_.push_back(PointerMoveEvent{position});
}

void ScriptedInput::ReleasePointer(Vector2 position, int button) {
  queue_.push_back(PointerButtonEvent{button, false, position});
}

void ScriptedInput::ClickPointer(Vector2 position, int button) {
  // Both events leave in the same poll, so Input reports down and up in that frame with the button
  // no longer held.
  PressPointer(position, button);
  ReleasePointer(position, button);
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position) {
  queue_.push_back(TouchEvent{fingerId, TouchPhase::kBegan, position});
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
  queue_.push_back(TouchEvent{fingerId, TouchPhase::kMoved, position});
}

// If the begin is delivered in the same poll, the touch list shows this end one frame later.
void ScriptedInput::EndTouch(int fingerId, Vector2 position) {
  queue_.push_back(TouchEvent{fingerId, TouchPhase::kEnded, position});
}

void ScriptedInput::CancelTouch(int fingerId, Vector2 position) {
  queue_.push_back(TouchEvent{fingerId, TouchPhase::kCanceled, position});
}

void ScriptedInput::KeyDown(KeyCode key) {
  queue_.push_back(KeyEvent{key, true});
}

void ScriptedInput::KeyUp(KeyCode key) {
  queue_.push_back(KeyEvent{key, false});
}

void ScriptedInput::Scroll(float notches) {
  queue_.push_back(ScrollEvent{notches});
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
  // Appended, because the caller owns the list and may already hold events. Clearing the queue
  // afterwards keeps them from being delivered again next frame.
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

}  // namespace fw
