/*
 * Turns the vector operations that need a square root, an angle or time stepping into plain
 * component arithmetic. Lengths at or below kNormalizeEpsilon count as having no direction, so
 * normalising and angles give zero there. Clamped interpolation defers to its unclamped form, and
 * damping to the step template shared with the 3D vector.
 */
#include "platform/math/Vector2.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"

namespace fw {

Vector2 Vector2::Normalized() const {
  const float length = Magnitude();
  return length > kNormalizeEpsilon ? *this / length : Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
  return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  // The zero test matters when maxDistanceDelta is negative: it stops 0 / 0 below.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + toTarget * (maxDistanceDelta / distance);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  const float sqrLength = v.SqrMagnitude();
  // Comparing squares saves the root for vectors that need shortening: (3, 4) limited to 2 has 25
  // > 4 and becomes (1.2, 1.6).
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqrLength));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  if (from.Magnitude() <= kNormalizeEpsilon || to.Magnitude() <= kNormalizeEpsilon) return 0.0f;
  // atan2 stays accurate for nearly parallel vectors, where acos of the dot product does not.
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), Dot(from, to)) * mathf::kRad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The cross term is positive for a counterclockwise turn, so Right to Up gives +90.
  return Angle(from, to) * mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
  return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace fw
