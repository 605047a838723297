#pragma once
// Where a particle system's particles start and which way they fly, in the system's own space.

#include <span>

#include "platform/fields/FieldVisitor.h"
#include "platform/math/Vector3.h"

namespace fw {

/// The emitter's form; scene files write "Point", "Sphere" or "Cone".
enum class ParticleShapeType {
  kPoint,   ///< From the origin along +Z.
  kSphere,  ///< From inside a sphere of `radius`, outward from its centre.
  kCone,    ///< From a disc of `radius` across +Z, spreading up to `angle` degrees off +Z.
};
std::span<const EnumEntry> EnumEntries(ParticleShapeType);

/// The emission shape of a particle system.
struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::kCone;
  float radius = 1.0f;
  float angle = 25.0f;  ///< Cone half-angle in degrees.

  /// Draws a start position and a unit direction from fw::Random.
  void Sample(Vector3& position, Vector3& direction) const;

  void Fields(FieldVisitor& v) {
    v("type", type);
    v("radius", radius);
    v("angle", angle);
  }
};

}  // namespace fw
