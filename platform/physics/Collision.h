#pragma once
// What a collision callback learns about the collider it ran into.

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace fw {

class Collider;
class PhysicsBody;
class SceneObject;

namespace detail {
class ContactTracker;
}

/// A new contact between two solid colliders, as seen by one side. Delivered to
/// Component::OnCollisionEnter of the components of the receiving collider's object (and of its
/// body's object). The pointers are valid during the callback only; keep Handles for later.
///
/// Normal convention: in a callback received by a component of object A about object B, every
/// contact normal is a unit vector pointing from A toward B. An impulse along -normal therefore
/// pushes A back, away from B.
class Collision {
 public:
  /// A collision with `other` (on `otherBody`, or static when null).
  Collision(Collider& other, PhysicsBody* otherBody, std::vector<ContactPoint> contacts,
            const Vector3& relativeVelocity);

  /// The other collider; never null.
  Collider* collider() const { return collider_; }
  /// The other collider's scene object; never null.
  SceneObject* object() const;
  /// The body the other collider belongs to, or null for a static collider.
  PhysicsBody* body() const { return body_; }
  /// The touching points, deepest first; at least one.
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  size_t contactCount() const { return contacts_.size(); }
  /// Contact `index` (0 is the deepest).
  const ContactPoint& GetContact(size_t index) const;
  /// Own velocity minus the other side's, both taken before the step that made the contact.
  Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  friend class detail::ContactTracker;  // lends the contact list and takes it back

  Collider* collider_;
  PhysicsBody* body_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace fw
