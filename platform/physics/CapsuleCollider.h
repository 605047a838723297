#pragma once
// A capsule collider: the usual shape of a standing figure.

#include <string>

#include "platform/physics/Collider.h"

namespace fw {

/// A cylinder with half-sphere caps along one local axis.
class CapsuleCollider final : public Collider {
 public:
  FW_COMPONENT(CapsuleCollider)

  float radius = 0.5f;
  /// Full height, caps included; a height below twice the radius gives a sphere.
  float height = 2.0f;
  /// The axis the capsule runs along: 0 = X, 1 = Y, 2 = Z.
  int32_t direction = 1;

  /// Change a live collider from the next step or query on.
  void SetRadius(float value);
  void SetHeight(float value);
  /// 0, 1 or 2; anything else is a programmer error.
  void SetDirection(int32_t value);

  void Fields(FieldVisitor& v) override;
  /// Rejects a direction other than 0, 1 or 2.
  std::string ValidateFields() const override;
  ColliderShape shape() const override;
};

}  // namespace fw
