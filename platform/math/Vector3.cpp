/*
 * Carries the 3D vector operations that need roots, angles, projection or damping, and builds the
 * larger ones from the smaller. Signed angles start from the unsigned angle, and the plane
 * projection subtracts the projection onto the normal. Directions no longer than kNormalizeEpsilon
 * yield zero instead of a division by a tiny length.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"

namespace fw {

Vector3 Vector3::Normalized() const {
  const float length = Magnitude();
  // A NaN length fails this comparison too and gives the zero vector.
  return length > kNormalizeEpsilon ? *this / length : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
  return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + toTarget * (maxDistanceDelta / distance);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqrLength = v.SqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqrLength));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  if (from.Magnitude() <= kNormalizeEpsilon || to.Magnitude() <= kNormalizeEpsilon) return 0.0f;
  // atan2 stays accurate for nearly parallel vectors, where acos of the dot product does not.
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * mathf::kRad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float angle = Angle(from, to);
  // Only the sign of the dot counts, so axis may have any length; parallel or opposite vectors
  // keep the unsigned 0 or 180.
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  if (onNormal.Magnitude() <= kNormalizeEpsilon) return Zero();
  // Dividing by the squared length lets onNormal be any usable length: (3, 4, 0) onto (2, 0, 0)
  // scales by 6 / 4 and gives (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / onNormal.SqrMagnitude());
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  // A normal too short to have a direction leaves v unchanged.
  return v - Project(v, planeNormal);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // The step rewrites velocity, so the caller must keep it between calls.
  return detail::SmoothDampStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace fw
