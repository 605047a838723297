#pragma once
// An input source driven by code. Tests and the headless autopilot queue what a player would
// do; every queued event is handed to Input at the next frame start, in queue order, so several
// events (a press and a release, say) can land in one frame.

#include <vector>

#include "platform/input/InputSource.h"

namespace fw {

/// Queued pointer, touch, key and wheel events, delivered on the next poll.
class ScriptedInput final : public InputSource {
 public:
  /// Mouse `button` goes down at `position` (pixels, bottom-left origin, y up).
  void PressPointer(Vector2 position, int button = 0);
  /// The mouse moves to `position`.
  void MovePointer(Vector2 position);
  /// Mouse `button` goes up at `position`.
  void ReleasePointer(Vector2 position, int button = 0);
  /// A press and a release at `position` within one frame.
  void ClickPointer(Vector2 position, int button = 0);

  /// A finger touches the screen at `position`.
  void BeginTouch(int fingerId, Vector2 position);
  /// A finger moves to `position`.
  void MoveTouch(int fingerId, Vector2 position);
  /// A finger is lifted at `position`.
  void EndTouch(int fingerId, Vector2 position);
  /// The system takes a touch away at `position`.
  void CancelTouch(int fingerId, Vector2 position);

  /// `key` goes down.
  void KeyDown(KeyCode key);
  /// `key` goes up.
  void KeyUp(KeyCode key);
  /// The wheel turns by `notches`, positive away from the user.
  void Scroll(float notches);

  /// Events queued and not yet polled.
  size_t pendingCount() const { return queue_.size(); }

  /// Hands over the queue and empties it.
  void Poll(std::vector<InputEvent>& events) override;

 private:
  std::vector<InputEvent> queue_;
};

}  // namespace fw
