#include "platform/render/ParticleShape.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/random/Random.h"

namespace fw {

namespace {
constexpr EnumEntry kTypes[] = {{"Point", 0}, {"Sphere", 1}, {"Cone", 2}};
}  // namespace

std::span<const EnumEntry> EnumEntries(ParticleShapeType) {
  return kTypes;
}

void ParticleShape::Sample(Vector3& position, Vector3& direction) const {
  switch (type) {
    case ParticleShapeType::kPoint:
      position = Vector3::Zero();
      direction = Vector3::Forward();
      return;
    case ParticleShapeType::kSphere: {
      Vector3 p;
      Random::InsideUnitSphere(p.x, p.y, p.z);
      position = p * radius;
      direction = p.Normalized();
      // The very centre has no outward direction; any will do.
      if (direction == Vector3::Zero()) Random::OnUnitSphere(direction.x, direction.y, direction.z);
      return;
    }
    case ParticleShapeType::kCone: {
      // A point on the base disc flies out at an angle that grows toward the rim.
      float x = 0;
      float y = 0;
      Random::InsideUnitCircle(x, y);
      position = Vector3(x * radius, y * radius, 0);
      const float spread = std::sin(mathf::kDeg2Rad * angle);
      direction = Vector3(x * spread, y * spread, std::cos(mathf::kDeg2Rad * angle)).Normalized();
      return;
    }
  }
}

}  // namespace fw
