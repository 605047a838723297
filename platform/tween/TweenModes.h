#pragma once
// The small settings a tween is made with: how it repeats and how it turns.

namespace fw {

/// What a tween does at the end of each loop but the last.
enum class LoopType {
  kRestart,      ///< jumps back to the start value and plays again
  kYoyo,         ///< plays backwards to the start, then forwards again, and so on
  kIncremental,  ///< plays again from where it ended, adding the same change each loop
};

/// How a rotation tween gets from its start to its end.
enum class RotateMode {
  kFast,           ///< the shortest way, never more than half a turn
  kFastBeyond360,  ///< interpolates the Euler angles, so (0, 720, 0) makes two whole turns
};

}  // namespace fw
