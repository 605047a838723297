/*
 * Carries one side's view of a contact. The contact list is moved in, while the collider and body
 * are held by plain pointers and not owned.
 */
#include "platform/physics/Collision.h"

#include "platform/core/Assert.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace fw {

Collision::Collision(Collider& other, PhysicsBody* otherBody, std::vector<ContactPoint> contacts,
                     const Vector3& relativeVelocity)
    : collider_(&other),
      body_(otherBody),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity) {}

SceneObject* Collision::object() const {
  return &collider_->object();
}

// With two contacts, 0 and 1 are valid and 2 trips the assertion.
const ContactPoint& Collision::GetContact(size_t index) const {
  FW_ASSERT(index < contacts_.size(), "contact index out of range");
  return contacts_[index];
}

}  // namespace fw
