#pragma once
// The primary pointer as the event system hands it to a UI control.

#include "platform/math/Vector2.h"

namespace fw {

/// Pointer positions in screen pixels (origin bottom-left, y up).
struct UiPointer {
  /// Where the pointer is now.
  Vector2 position;
  /// Where it went down.
  Vector2 pressPosition;
};

}  // namespace fw
