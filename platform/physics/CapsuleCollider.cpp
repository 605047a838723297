/*
 * Describes a capsule by radius, full height and axis. The setters store the value first and then
 * call ShapeChanged, which does nothing while the collider is outside the physics world.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Assert.h"

namespace fw {

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v("radius", radius);
  v("height", height);
  v("direction", direction);
}

// An empty string means the fields pass; a direction of 3 returns the message instead.
std::string CapsuleCollider::ValidateFields() const {
  if (direction < 0 || direction > 2) return "direction must be 0 (X), 1 (Y) or 2 (Z)";
  return {};
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int32_t value) {
  FW_ASSERT(value >= 0 && value <= 2, "a capsule runs along axis 0 (X), 1 (Y) or 2 (Z)");
  direction = value;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderKind::kCapsule;
  s.radius = radius;
  s.height = height;
  s.axis = direction;
  return s;
}

}  // namespace fw
