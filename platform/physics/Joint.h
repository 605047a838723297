#pragma once
// The base of joints: a link from the body on this object to a connected body, or to a fixed
// point of the world when there is none. A joint needs a body on its own object and adds one
// when the object has none. It joins the world when enabled and leaves (freeing the bodies)
// when disabled or destroyed; field changes take effect at the next physics step.

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace fw {

class PhysicsBody;

namespace detail {
struct JointSlot;
}  // namespace detail

/// A constraint between two bodies (or a body and the world).
class Joint : public Component {
 public:
  /// The other body; none (also once it is destroyed) means the joint holds on to the world.
  Handle<PhysicsBody> connectedBody;
  /// The joint's point in this node's local space.
  Vector3 anchor;
  /// The joint's point in the connected body's local space, or in world space without one.
  Vector3 connectedAnchor;
  /// Work connectedAnchor out from where the bodies are when the joint is built or its anchor
  /// moves, so the joint starts satisfied; switch off to place connectedAnchor yourself.
  bool autoConfigureConnectedAnchor = true;

  void Fields(FieldVisitor& v) override;

  /// In place before the Awake of game components on the same activation.
  bool ActivatesFirst() const override { return true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  detail::JointSlot* slot_ = nullptr;
};

}  // namespace fw
