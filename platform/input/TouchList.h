#pragma once
// The fingers on the screen and their phases for the current frame. A touch takes one phase
// per frame, so a finger that goes down and up within one frame is seen as began in that frame
// and as ended in the next: the events that would hide a phase are held over a frame.

#include <vector>

#include "platform/input/InputEvent.h"

namespace fw {

/// Touches in the order they began.
class TouchList {
 public:
  /// Drops the touches that ended in the previous frame, marks the others stationary, then
  /// applies the events held over from the previous frame.
  void BeginFrame();
  /// Applies one event of this frame (or holds it over, see above).
  void Apply(const TouchEvent& event);

  /// Touches this frame, ended ones included.
  int count() const { return static_cast<int>(touches_.size()); }
  /// The touch at `index`, 0 being the oldest.
  const Touch& at(int index) const;

 private:
  Touch* Find(int fingerId);
  bool HasHeldOver(int fingerId) const;
  static void MoveTo(Touch& touch, Vector2 position);

  std::vector<Touch> touches_;
  std::vector<TouchEvent> heldOver_;
};

}  // namespace fw
