#pragma once
// One live particle of a particle system.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace fw {

/// A particle's state; position and velocity are in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 1.0f;
  float age = 0.0f;       ///< Seconds since it was emitted.
  float lifetime = 1.0f;  ///< Seconds it lives in all.
};

}  // namespace fw
