#pragma once
// Where input comes from: the window in the app, a script in tests and in the headless
// autopilot. Both feed the same Input, so a scripted finger takes the same path as a real one.

#include <vector>

#include "platform/input/InputEvent.h"

namespace fw {

/// A producer of input events, polled once at the start of every frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends every event that happened since the previous poll, oldest first. A source that
  /// reports touches must not also report the mouse events its platform makes up from them:
  /// Input already lets the first finger drive the pointer.
  virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace fw
