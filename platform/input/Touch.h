#pragma once
// One finger on the screen, as seen in the current frame.

#include "platform/math/Vector2.h"

namespace fw {

/// Where a touch is in its life during the current frame.
enum class TouchPhase {
  kBegan,       ///< The finger went down this frame.
  kMoved,       ///< The finger moved this frame.
  kStationary,  ///< The finger is down and did not move this frame.
  kEnded,       ///< The finger was lifted this frame; the touch is gone next frame.
  kCanceled,    ///< The system took the touch away this frame (no lift).
};

/// A finger on the screen.
struct Touch {
  /// Stable for the life of the touch; may be reused by a later touch.
  int fingerId = 0;
  /// Pixels, origin at the bottom-left corner of the screen, y up.
  Vector2 position;
  /// How far it moved since the previous frame, in pixels (zero in the frame it began).
  Vector2 deltaPosition;
  /// What happened to it this frame.
  TouchPhase phase = TouchPhase::kBegan;
};

}  // namespace fw
