#pragma once
// A rigid body: makes its object's colliders (and those of children without a body of their
// own) move under forces, gravity and contacts. The body's origin is its node's origin; the
// physics step writes the simulated placement back into the node, and children follow.
//
// Moving the node by code teleports the body at the next step (a kinematic body is carried
// there instead, pushing what it meets). A body added at run time to an object that already
// has colliders takes them over. The setters apply at once; fields written directly count
// from the next physics step.

#include "platform/math/Quaternion.h"
#include "platform/physics/Constraints.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

namespace fw {

namespace detail {
struct BodySlot;
}  // namespace detail

/// A simulated body. Velocities are in units per second; angular ones in radians per second
/// about world axes.
class PhysicsBody final : public Component {
 public:
  FW_COMPONENT(PhysicsBody)

  /// Mass; forces and impulses divide by it.
  float mass = 1.0f;
  /// Linear drag per second: with drag d, speed falls by a factor exp(-d) per second.
  float drag = 0.0f;
  /// Angular drag per second, like drag.
  float angularDrag = 0.05f;
  /// Whether the project's gravity pulls this body.
  bool useGravity = true;
  /// A kinematic body follows its node (or MovePosition) and is not moved by physics.
  bool isKinematic = false;
  /// Axes on which the body may not move or turn.
  Constraints constraints = Constraints::None;
  /// Sweeps fast motion so that small fast bodies do not pass through thin colliders. Bullet
  /// sweeps a body made of one solid collider at its origin (a projectile, say).
  bool continuousCollision = true;
  /// Spin is capped at this many radians per second.
  float maxAngularVelocity = 7.0f;

  void Fields(FieldVisitor& v) override;

  Vector3 velocity() const;
  /// Sets the velocity at once (components on frozen axes are dropped) and wakes the body.
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& radiansPerSecond);

  void SetUseGravity(bool value);
  void SetKinematic(bool value);
  /// Replaces the locks; Constraints::None frees every axis.
  void SetConstraints(Constraints value);
  void SetMass(float value);

  /// Pushes through the body's origin (see ForceMode for what each mode does). Impulses and
  /// velocity changes act at the next physics step, on top of a velocity set before it (also
  /// one set later in the same physics callback); forces act over that step.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::kForce);
  /// Pushes at a world point, which also turns the body.
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::kForce);
  /// Turns about a world axis; kAcceleration and kVelocityChange ignore the inertia.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::kForce);

  /// Moves the body to `position` during the next step: a kinematic body travels there (and
  /// pushes what it meets), a dynamic one is placed there.
  void MovePosition(const Vector3& position);
  /// Turns the body to `rotation` during the next step, like MovePosition.
  void MoveRotation(const Quaternion& rotation);
  /// The body's placement in the simulation (its node's until the body is in the world).
  Vector3 position() const;
  Quaternion rotation() const;

  /// Puts the body to rest until something touches or pushes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  /// Principal moments of inertia in the body's local axes.
  Vector3 inertiaTensor() const;

  /// In place before the Awake of game components on the same activation.
  bool ActivatesFirst() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  detail::BodySlot* slot_ = nullptr;
};

}  // namespace fw
