/*
 * Registers a joint with the physics world while it is enabled and keeps the returned slot for its
 * removal.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/WorldImpl.h"
#include "platform/scene/Scene.h"

namespace fw {

void Joint::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("connectedBody", connectedBody);
  v("anchor", anchor);
  v("connectedAnchor", connectedAnchor);
  v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
}

void Joint::Awake() {
  if (!object().GetComponent<PhysicsBody>()) object().AddComponent<PhysicsBody>();
}

void Joint::OnEnable() {
  slot_ = scene().Service<PhysicsWorld>().impl().AddJoint(*this);
}

void Joint::OnDisable() {
  // The slot is cleared before the removal, so a repeated or nested disable finds null and does
  // nothing.
  if (detail::JointSlot* slot = std::exchange(slot_, nullptr)) {
    scene().Service<PhysicsWorld>().impl().RemoveJoint(slot);
  }
}

}  // namespace fw
