#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"

namespace fw {

Clock::Clock(const TimeSettings& settings)
    : fixedDeltaTime_(settings.fixedDeltaTime),
      maximumDeltaTime_(settings.maximumDeltaTime),
      timeScale_(settings.timeScale),
      targetFrameRate_(settings.targetFrameRate) {}

void Clock::SetFixedDeltaTime(float seconds) {
  FW_ASSERT(seconds > 0.0f, "the fixed step must be positive");
  fixedDeltaTime_ = seconds;
}

void Clock::SetMaximumDeltaTime(float seconds) {
  FW_ASSERT(seconds > 0.0f, "the maximum frame step must be positive");
  maximumDeltaTime_ = seconds;
}

void Clock::SetTimeScale(float scale) {
  FW_ASSERT(scale >= 0.0f, "the time scale can not be negative");
  timeScale_ = scale;
}

void Clock::BeginFrame(double realSeconds) {
  // A length that is no finite, non-negative number would poison every later time.
  if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
  ++frameCount_;
  realtime_ += realSeconds;
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  const double step = std::min(realSeconds * timeScale_, static_cast<double>(maximumDeltaTime_));
  deltaTime_ = static_cast<float>(step);
  time_ += step;
}

bool Clock::BeginFixedStep() {
  // The tolerance keeps a frame exactly one fixed step long from losing its step to rounding.
  if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

void Clock::EndFixedStep() {
  inFixedStep_ = false;
  ++physicsSteps_;
}

}  // namespace fw
