#pragma once
// Scalar helpers shared by the vector, rotation and colour types and by game code. Angles are in
// degrees; interpolation factors are clamped to 0..1 unless the name says "Unclamped".

#include <limits>

namespace fw::mathf {

/// Pi in single precision.
inline constexpr float kPi = 3.14159265358979f;
/// Multiply degrees by this to get radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRad2Deg = 180.0f / kPi;
/// The float machine epsilon (about 1.19e-7): the gap between 1 and the next float.
inline constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
/// Positive infinity, e.g. "no speed limit" for SmoothDamp.
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// `v` limited to lo..hi.
constexpr float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
/// `v` limited to lo..hi.
constexpr int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
/// `v` limited to 0..1.
constexpr float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}

/// Linear interpolation from `a` to `b` by `t` extended beyond 0..1.
constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
/// Linear interpolation from `a` to `b`, `t` clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `v` lies between `a` and `b` as a factor clamped to 0..1; 0 when `a == b`.
constexpr float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

/// 1 for values >= 0 (zero included), -1 otherwise.
constexpr float Sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

/// Moves `current` toward `target` by at most `maxDelta` without passing it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  const float diff = target - current;
  if ((diff < 0.0f ? -diff : diff) <= maxDelta) return target;
  return current + Sign(diff) * maxDelta;
}

/// `t` wrapped into 0..length (like a modulo that is never negative).
float Repeat(float t, float length);
/// `t` bounced back and forth between 0 and `length`.
float PingPong(float t, float length);

/// Shortest signed difference from `current` to `target` in degrees, in -180..180.
float DeltaAngle(float current, float target);
/// Interpolates angles in degrees the short way round (350 to 10 passes through 0), `t` clamped.
float LerpAngle(float a, float b, float t);

/// True when `a` and `b` differ by at most a millionth of the larger magnitude, with an
/// absolute floor of 8 * kEpsilon so that values near zero compare sensibly.
bool Approximately(float a, float b);

/// Critically damped approach of `current` toward `target`. `velocity` carries the motion from
/// call to call; `smoothTime` (floored at 0.0001) is roughly the time taken to arrive; the change
/// per call is limited to `maxSpeed * smoothTime` (pass kInfinity for no limit). The result never
/// passes the target: a step that would cross it lands on it and zeroes the velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

/// Nearest whole number, halves away from zero (12.5 -> 13, -12.5 -> -13).
float RoundHalfAwayFromZero(double v);
/// Nearest whole number, halves to the even neighbour (12.5 -> 12, 37.5 -> 38, 0.5 -> 0).
/// Does not depend on the floating-point rounding mode.
float RoundHalfToEven(double v);
/// Nearest int, halves to even like RoundHalfToEven.
int RoundToInt(float v);
/// Largest int not above `v`.
int FloorToInt(float v);
/// Smallest int not below `v`.
int CeilToInt(float v);

}  // namespace fw::mathf
