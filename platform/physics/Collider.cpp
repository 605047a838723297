/*
 * Ties a collider's place in the physics world to its enabled state. Enabling obtains a slot,
 * disabling gives it back, and in between the slot pointer tells whether a field change has a
 * world entry to report to.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/WorldImpl.h"
#include "platform/scene/Scene.h"

namespace fw {

void Collider::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isTrigger", isTrigger);
  v("center", center);
}

void Collider::SetTrigger(bool value) {
  isTrigger = value;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

// Walks from this node up to the root, so the nearest enabled body wins and a disabled one is
// passed over for one further up.
PhysicsBody* Collider::attachedBody() const {
  for (const Node* n = &node(); n != nullptr; n = n->parent()) {
    SceneObject& o = n->object();
    for (size_t i = 0; i < o.componentCount(); ++i) {
      auto* body = dynamic_cast<PhysicsBody*>(o.componentAt(i));
      if (body && body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() {
  slot_ = scene().Service<PhysicsWorld>().impl().AddCollider(*this);
}

void Collider::OnDisable() {
  // Clear first: leaving may run trigger-exit callbacks, which may disable more colliders.
  detail::ColliderSlot* slot = std::exchange(slot_, nullptr);
  if (slot) scene().Service<PhysicsWorld>().impl().RemoveCollider(slot);
}

void Collider::ShapeChanged() {
  if (slot_) scene().Service<PhysicsWorld>().impl().ColliderChanged(slot_);
}

}  // namespace fw
