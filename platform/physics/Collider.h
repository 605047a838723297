#pragma once
// The base of every collider: a shape on a scene object that bodies bump into, rays hit and
// triggers notice. A collider belongs to the nearest enabled PhysicsBody on its object or an
// ancestor, and moves with it (the colliders of one body form a compound). Without a body
// above it, a collider is static: it stays where its node puts it, and moving the node moves it.
//
// The collider joins the physics world when enabled on an active object and leaves when
// disabled, deactivated or destroyed; leaving ends its trigger contacts with exits at once.
// The node's placement and scale and the object's layer count from the next query on, and so
// does a change through the setters (SetTrigger, SetCenter, and the shape's own). The fields
// themselves are for setting a collider up before it joins the world: the world does not read
// every collider's fields every step, so a field written on a live collider is noticed only
// late, with a warning in the log.

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace fw {

class PhysicsBody;

namespace detail {
struct ColliderSlot;
}  // namespace detail

/// A collision shape on a scene object.
class Collider : public Component {
 public:
  /// A trigger reports overlaps (OnTriggerEnter / OnTriggerExit) and never pushes anything.
  bool isTrigger = false;
  /// Offset of the shape from the node's origin, in the node's local space.
  Vector3 center;

  void Fields(FieldVisitor& v) override;

  /// Makes the collider a trigger (or solid again) from the next step or query on.
  void SetTrigger(bool value);
  /// Moves the shape's offset from the next step or query on.
  void SetCenter(const Vector3& value);

  /// The enabled body this collider moves with, or null for a static collider.
  PhysicsBody* attachedBody() const;
  /// The geometry to build, in local space before the node's scale.
  virtual ColliderShape shape() const = 0;

  /// In place before the Awake of game components on the same activation.
  bool ActivatesFirst() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Tells the world that a field changed, so the next step or query rebuilds the collider.
  void ShapeChanged();

 private:
  detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace fw
