#pragma once
// One hill of the level's land, as the designer places it.

#include "platform/math.h"
#include "platform/scene.h"

namespace game {

/// A round hill: `height` at its centre, falling smoothly to nothing at `radius`.
struct TerrainHill {
  /// The hill's top, on the map (x, z).
  fw::Vector2 center;
  /// How far from the top the hill reaches.
  float radius = 20;
  /// The rise at the top above the land around it.
  float height = 4;

  void Fields(fw::FieldVisitor& v) {
    v("center", center);
    v("radius", radius);
    v("height", height);
  }
};

}  // namespace game
