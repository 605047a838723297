/*
 * Describes a box by its full extents and reports each size change, so a live collider gets
 * rebuilt.
 */
#include "platform/physics/BoxCollider.h"

namespace fw {

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v("size", size);
}

void BoxCollider::SetSize(const Vector3& value) {
  size = value;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderKind::kBox;
  s.size = size;
  return s;
}

}  // namespace fw
