#pragma once
// Caps the frame rate at the game's target (vsync may already hold it lower) and measures the
// real time of each frame for the engine.

#include <cstdint>

namespace app {

/// Real frame times and the wait to the next frame.
class FrameLimiter {
 public:
  FrameLimiter();
  /// Sleeps until a frame of 1 / `framesPerSecond` has passed since the last call (no wait for
  /// 0 or less); returns the real seconds since the last call, waiting included.
  double Wait(int framesPerSecond);
  /// Forgets the time since the last call, as after a pause, so it is not counted.
  void Restart();

 private:
  uint64_t last_;
  double ticksPerSecond_;
};

}  // namespace app
