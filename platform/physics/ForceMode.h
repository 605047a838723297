#pragma once
// How a push on a body turns into a change of its velocity.

namespace fw {

/// How PhysicsBody::AddForce and AddTorque read their vector. Over one physics step of length
/// dt, a body of mass m (inertia I about the axis, for torques) changes velocity by:
enum class ForceMode {
  kForce,           ///< F * dt / m: a continuous push over the next step, then cleared.
  kAcceleration,    ///< a * dt over the next step, whatever the mass.
  kImpulse,         ///< J / m, at once.
  kVelocityChange,  ///< dv, at once, whatever the mass.
};

}  // namespace fw
