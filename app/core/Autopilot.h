#pragma once
// Plays the game headless through the same input path as a player's finger: it starts the
// level from the menu. (Steering and the rest of a player's choices come with the hovercraft.)

#include "platform/input.h"

namespace app {

/// Scripted decisions for headless runs and benchmarks.
class Autopilot {
 public:
  explicit Autopilot(fw::ScriptedInput& input) : input_(input) {}

  /// Queues this frame's input; `seconds` is the game time so far.
  void BeforeFrame(double seconds);

 private:
  fw::ScriptedInput& input_;
  bool started_ = false;
};

}  // namespace app
