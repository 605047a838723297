#pragma once
// Player input for one frame. (Filled in by the input module.)

namespace fw {

/// The state of touches, pointer, keys and axes for the current frame.
class Input {
 public:
  /// Polls the input source and computes this frame's went-down / went-up flags.
  void BeginFrame() {}
};

}  // namespace fw
