#pragma once
// Game time, real time and the fixed physics step. Game time is real time scaled by the time
// scale, with each frame's step capped by the maximum frame step (in game seconds); physics
// catches up with game time in whole fixed steps. Inside a physics step, time() and
// deltaTime() read the step's own time and length, as game code expects there.

#include <cstdint>

namespace fw {

/// The time settings of the project (the defaults of a new project).
struct TimeSettings {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  int targetFrameRate = -1;  // -1: as fast as the display allows
};

/// The engine's clocks.
class Clock {
 public:
  /// A due time within this much past the clock counts as reached: frame lengths summed in
  /// doubles fall a hair short of the same span written as one number. Routine waits and
  /// delayed destruction share it, so both land in the same frame.
  static constexpr double kDueTolerance = 1e-9;

  explicit Clock(const TimeSettings& settings = {});

  /// Game seconds since start; the physics step's time inside a step.
  float time() const { return static_cast<float>(timeAsDouble()); }
  double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
  /// This frame's game step; the fixed step inside a physics step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real seconds since start, not scaled.
  float unscaledTime() const { return static_cast<float>(realtime_); }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  double realtimeAsDouble() const { return realtime_; }
  /// Game seconds of physics simulated so far.
  float fixedTime() const { return static_cast<float>(fixedTime_); }

  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds);
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds);
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  /// Frames begun so far (1 during the first frame).
  uint64_t frameCount() const { return frameCount_; }
  /// Physics steps completed so far.
  uint64_t physicsStepCount() const { return physicsSteps_; }
  bool inFixedTimeStep() const { return inFixedStep_; }

  // The frame loop's side.
  /// Starts a frame that took `realSeconds` of real time.
  void BeginFrame(double realSeconds);
  /// Enters the next physics step when physics is behind game time; false when caught up.
  bool BeginFixedStep();
  void EndFixedStep();

 private:
  double time_ = 0;
  double fixedTime_ = 0;
  double realtime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_;
  float maximumDeltaTime_;
  float timeScale_;
  int targetFrameRate_;
  uint64_t frameCount_ = 0;
  uint64_t physicsSteps_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace fw
