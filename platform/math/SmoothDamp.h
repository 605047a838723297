#pragma once
// The one critically damped step behind mathf::SmoothDamp and the vector SmoothDamp functions,
// so that the scalar and the vector forms cannot drift apart. Internal to the math layer.

#include <algorithm>

namespace fw::detail {

inline float ClampLength(float v, float maxLength) {
  return std::max(-maxLength, std::min(v, maxLength));
}
inline float DotOf(float a, float b) {
  return a * b;
}
template <typename V>
V ClampLength(const V& v, float maxLength) {
  return V::ClampMagnitude(v, maxLength);
}
template <typename V>
float DotOf(const V& a, const V& b) {
  return V::Dot(a, b);
}

/// One step of the approach of Game Programming Gems 4, ch. 1.10, for a float or a vector type
/// with ClampMagnitude and Dot.
template <typename V>
V SmoothDampStep(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap stand-in for exp(-x), accurate enough for frame-sized steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const V change = ClampLength(current - target, maxSpeed * smoothTime);
  const V limitedTarget = current - change;

  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V output = limitedTarget + (change + temp) * decay;

  // Arriving at or passing the real target ends the approach there, at rest.
  if (DotOf(target - current, output - target) >= 0.0f) {
    output = target;
    velocity = V{};
  }
  return output;
}

}  // namespace fw::detail
