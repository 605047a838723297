#pragma once
// The base of every collider: a shape on a scene object that bodies bump into, rays hit and
// triggers notice. A collider belongs to the nearest enabled PhysicsBody on its object or an
// ancestor, and moves with it (the colliders of one body form a compound). Without a body
// above it, a collider is static: it stays where its node puts it, and moving the node moves it.
//
// The collider joins the physics world when enabled on an active object and leaves when
// disabled, deactivated or destroyed; leaving ends its trigger contacts with exits at once.
// The node's placement and scale and the object's layer count from the next query on; other
// field changes (trigger flag, centre, size) from the next physics step.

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

  /// The enabled body this collider moves with, or null for a static collider.
  PhysicsBody* attachedBody() const;
  /// The geometry to build, in local space before the node's scale.
  virtual ColliderShape shape() const = 0;

  /// In place before the Awake of game components on the same activation.
  bool ActivatesFirst() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Tells the world that shape() changed, so the next step or query rebuilds it.
  void ShapeChanged();

 private:
  detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace fw
