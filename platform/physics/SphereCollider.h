#pragma once
// A sphere collider.

#include "platform/physics/Collider.h"

namespace fw {

/// A sphere; a non-uniform node scale stretches it by its largest axis.
class SphereCollider final : public Collider {
 public:
  FW_COMPONENT(SphereCollider)

  float radius = 0.5f;

  /// Changes the radius of a live collider from the next step or query on.
  void SetRadius(float value);

  void Fields(FieldVisitor& v) override;
  ColliderShape shape() const override;
};

}  // namespace fw
