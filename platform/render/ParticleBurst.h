#pragma once
// A number of particles emitted at once at a moment of a particle system's cycle.

#include <cstdint>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int32_t count = 30;

  void Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
  }
};

}  // namespace fw
