#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

// Below this a quaternion's or a vector part's length counts as zero.
constexpr float kZeroLength = 1e-12f;

// Near a pitch of +-90 degrees roll and yaw turn about the same axis; below this cosine of the
// pitch the two cannot be told apart, so the whole turn is read as yaw.
constexpr double kGimbalCosine = 1e-4;

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

Quaternion Scaled(const Quaternion& q, float s) {
  return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates to keep the result accurate.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// Degrees wrapped into [0, 360), with values that round to 360 reading as 0.
float Wrap360(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result + 0.0f;  // + 0 turns -0 into 0
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float half = 0.5f * mathf::kDeg2Rad;
  const float sx = std::sin(x * half), cx = std::cos(x * half);
  const float sy = std::sin(y * half), cy = std::cos(y * half);
  const float sz = std::sin(z * half), cz = std::cos(z * half);
  // yaw(y) * pitch(x) * roll(z), multiplied out.
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  const float half = 0.5f * degrees * mathf::kDeg2Rad;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  const Vector3 right = Vector3::Cross(up.Normalized(), f).Normalized();
  if (right.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  if (from.Magnitude() <= Vector3::kNormalizeEpsilon ||
      to.Magnitude() <= Vector3::kNormalizeEpsilon) {
    return Identity();
  }
  // Double precision keeps the nearly opposite case accurate, where 1 + dot and the cross
  // product both shrink toward zero; the lengths must be exact too for 1 + dot to reach zero.
  const double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
  const double fromScale = 1.0 / std::sqrt(fx * fx + fy * fy + fz * fz);
  const double toScale = 1.0 / std::sqrt(tx * tx + ty * ty + tz * tz);
  const double ax = fx * fromScale, ay = fy * fromScale, az = fz * fromScale;
  const double bx = tx * toScale, by = ty * toScale, bz = tz * toScale;
  const double onePlusDot = 1.0 + ax * bx + ay * by + az * bz;
  double qx, qy, qz, qw;
  if (onePlusDot < 1e-14) {
    // Opposite: half a turn about the axis across `from` nearest to +Y, else nearest to +X.
    qx = -ax * ay;
    qy = 1.0 - ay * ay;
    qz = -az * ay;
    if (qx * qx + qy * qy + qz * qz < 1e-6) {
      qx = 1.0 - ax * ax;
      qy = -ay * ax;
      qz = -az * ax;
    }
    qw = 0.0;
  } else {
    qx = ay * bz - az * by;
    qy = az * bx - ax * bz;
    qz = ax * by - ay * bx;
    qw = onePlusDot;
  }
  const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  return {static_cast<float>(qx / length), static_cast<float>(qy / length),
          static_cast<float>(qz / length), static_cast<float>(qw / length)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float bWeight = Dot(a, b) < 0.0f ? -t : t;
  return Sum(Scaled(a, 1.0f - t), Scaled(b, bWeight)).Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  const Quaternion shorter = cosine < 0.0f ? Scaled(b, -1.0f) : b;
  cosine = std::fabs(cosine);
  // Nearly equal rotations: sin(theta) is too small to divide by, and lerp is as good.
  if (cosine > 0.9995f) return LerpUnclamped(a, shorter, t);
  const float theta = std::acos(cosine);
  const float sinTheta = std::sin(theta);
  const float aWeight = std::sin((1.0f - t) * theta) / sinTheta;
  const float bWeight = std::sin(t * theta) / sinTheta;
  return Sum(Scaled(a, aWeight), Scaled(shorter, bWeight)).Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The rotation from a to b; atan2 keeps small angles accurate where acos(dot) does not.
  const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
  const float sine = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(sine, std::fabs(r.w)) * mathf::kRad2Deg;
}

Quaternion Quaternion::Inverse() const {
  const float sqrLength = Dot(*this, *this);
  if (sqrLength < kZeroLength * kZeroLength) return Identity();
  return {-x / sqrLength, -y / sqrLength, -z / sqrLength, w / sqrLength};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < kZeroLength) return Identity();
  return Scaled(*this, 1.0f / length);
}

Vector3 Quaternion::EulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (length < kZeroLength) return Vector3::Zero();
  qx /= length;
  qy /= length;
  qz /= length;
  qw /= length;

  // The rotation matrix yaw * pitch * roll; the elements used are those that isolate each angle.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy), m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz), m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);

  const double sinPitch = -m12;
  const double cosPitch = std::hypot(m10, m11);
  double pitch, yaw, roll;
  if (cosPitch < kGimbalCosine) {
    const double sign = sinPitch > 0.0 ? 1.0 : -1.0;
    pitch = sign * 90.0;
    yaw = std::atan2(sign * m01, m00) * kRadToDeg;
    roll = 0.0;
  } else {
    pitch = std::atan2(sinPitch, cosPitch) * kRadToDeg;
    yaw = std::atan2(m02, m22) * kRadToDeg;
    roll = std::atan2(m10, m11) * kRadToDeg;
  }
  return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = Normalized();
  const float sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (sine < kZeroLength) {
    degrees = 0.0f;
    axis = Vector3::Right();
    return;
  }
  degrees = 2.0f * std::atan2(sine, q.w) * mathf::kRad2Deg;
  axis = Vector3{q.x, q.y, q.z} / sine;
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace fw
