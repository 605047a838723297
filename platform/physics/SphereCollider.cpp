/*
 * Supplies a collider's sphere shape from its unscaled radius field.
 */
#include "platform/physics/SphereCollider.h"

namespace fw {

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v("radius", radius);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  // Comes after the store, so that a shape() call made in response sees the new radius.
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderKind::kSphere;
  s.radius = radius;
  return s;
}

}  // namespace fw
