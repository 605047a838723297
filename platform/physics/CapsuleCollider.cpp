#include "platform/physics/CapsuleCollider.h"

namespace fw {

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v("radius", radius);
  v("height", height);
  v("direction", direction);
}

std::string CapsuleCollider::ValidateFields() const {
  if (direction < 0 || direction > 2) return "direction must be 0 (X), 1 (Y) or 2 (Z)";
  return {};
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
