#pragma once
// What an input source reports: one event per thing that happened, oldest first. Positions are
// pixels with the origin at the bottom-left corner of the screen, y up; a source converts from
// its own convention (a window's top-left origin, normalised touch coordinates).

#include <variant>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace fw {

/// A mouse button went down or up at a position.
struct PointerButtonEvent {
  int button = 0;    ///< 0 primary, 1 secondary, 2 middle; others are ignored.
  bool down = true;  ///< Went down, or up.
  Vector2 position;  ///< Where it happened.
};

/// The mouse moved to a position.
struct PointerMoveEvent {
  Vector2 position;  ///< Where the mouse is now.
};

/// A finger went down, moved, was lifted or was cancelled. The phase is kBegan, kMoved, kEnded
/// or kCanceled; kStationary is never reported.
struct TouchEvent {
  int fingerId = 0;  ///< Stable from the finger's begin to its end.
  TouchPhase phase = TouchPhase::kBegan;
  Vector2 position;  ///< Where the finger is.
};

/// A key went down or up. Key repeat is not an event: a source drops repeated downs.
struct KeyEvent {
  KeyCode key = KeyCode::kSpace;
  bool down = true;  ///< Went down, or up.
};

/// The wheel turned by a number of notches, positive away from the user.
struct ScrollEvent {
  float notches = 0.0f;  ///< Whole or fractional notches.
};

/// Any one input event.
using InputEvent =
    std::variant<PointerButtonEvent, PointerMoveEvent, TouchEvent, KeyEvent, ScrollEvent>;

}  // namespace fw
