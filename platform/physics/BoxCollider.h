#pragma once
// A box collider.

#include "platform/physics/Collider.h"

namespace fw {

/// An axis-aligned box in the node's local space, scaled with the node.
class BoxCollider final : public Collider {
 public:
  FW_COMPONENT(BoxCollider)

  /// Full extents along the local axes.
  Vector3 size = Vector3::One();

  /// Changes the size of a live collider from the next step or query on.
  void SetSize(const Vector3& value);

  void Fields(FieldVisitor& v) override;
  ColliderShape shape() const override;
};

}  // namespace fw
