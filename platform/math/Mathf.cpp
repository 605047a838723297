/*
 * Implements wrapping, angle, comparison and rounding helpers. PingPong and the angle functions
 * build on Repeat, while damping and rounding delegate to shared implementations.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Rounding.h"
#include "platform/math/SmoothDamp.h"

namespace fw::mathf {

// Floor rounds down, so negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The
// clamp absorbs rounding error at the ends.
float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// For t = 7 and length 5, the wrapped value is 7 and the result 5 - |7 - 5| = 3.
float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  // The result is not wrapped: halfway from 350 to 10 is 360.
  return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * kEpsilon);
  return std::fabs(b - a) <= tolerance;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  return detail::SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

// The text formats round the same way; one implementation serves both.
float RoundHalfAwayFromZero(double v) {
  return static_cast<float>(rounding::RoundHalfAwayFromZero(v));
}

float RoundHalfToEven(double v) {
  return static_cast<float>(rounding::RoundHalfToEven(v));
}

int RoundToInt(float v) {
  return static_cast<int>(RoundHalfToEven(v));
}

int FloorToInt(float v) {
  return static_cast<int>(std::floor(v));
}

int CeilToInt(float v) {
  return static_cast<int>(std::ceil(v));
}

}  // namespace fw::mathf
