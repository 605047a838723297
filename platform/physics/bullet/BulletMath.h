#pragma once
// Conversions between the engine's math types and Bullet's. Both use the same component order
// and the plain Hamilton quaternion product, so values map one to one.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Node.h"

namespace fw::detail {

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

/// The world position and rotation of a node (no scale: Bullet bakes scale into shapes). Worked
/// out from its local placement and its parent's, without building the node's own world matrix:
/// a node that just turned costs a quaternion product and a point transform, not a matrix.
inline btTransform NodePose(const Node& node) {
  const Node* parent = node.parent();
  if (!parent) return btTransform(ToBt(node.localRotation()), ToBt(node.localPosition()));
  return btTransform(ToBt(parent->rotation() * node.localRotation()),
                     ToBt(parent->TransformPoint(node.localPosition())));
}

/// The world scale of a node, read without work for a node without a parent.
inline Vector3 WorldScale(const Node& node) {
  return node.parent() ? node.lossyScale() : node.localScale();
}

/// Coordinates beyond this (or not numbers at all) leave the physics world: a float there is
/// off by more than 10^11, and squared distances would overflow.
constexpr btScalar kFarthest = 1e18f;

/// Whether every component is a number within kFarthest.
inline bool InRange(const btVector3& v) {
  return btFabs(v.x()) <= kFarthest && btFabs(v.y()) <= kFarthest && btFabs(v.z()) <= kFarthest;
}

/// Whether a pose can go into Bullet: a position in range and a rotation of numbers.
inline bool InRange(const btTransform& pose) {
  const btMatrix3x3& r = pose.getBasis();
  return InRange(pose.getOrigin()) && InRange(r[0]) && InRange(r[1]) && InRange(r[2]);
}

/// Whether two poses differ by more than numerical noise.
inline bool PosesDiffer(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return true;
  return btFabs(btFabs(a.getRotation().dot(b.getRotation())) - 1) > kTolerance;
}

}  // namespace fw::detail
