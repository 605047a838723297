#pragma once
// One stretch of water cut into the level's land: a lake or a channel.

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace game {

/// Water along a path of map points (x, z): one point makes a round lake, more make a channel
/// that follows them. Within `halfWidth` of the path the land lies at the water bed; over the
/// next `shore` units it climbs back to the land's own height.
struct TerrainWater {
  std::vector<fw::Vector2> path;
  float halfWidth = 10;
  float shore = 15;

  void Fields(fw::FieldVisitor& v) {
    v("path", path);
    v("halfWidth", halfWidth);
    v("shore", shore);
  }
};

}  // namespace game
