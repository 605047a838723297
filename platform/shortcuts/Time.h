#pragma once
// Static access to the running engine's clock, for game code; code below the engine reads the
// clock of its scene instead.

#include <cstdint>

namespace fw {

/// The current engine's clock (see Clock for the meaning of each value).
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static uint64_t frameCount();
};

}  // namespace fw
