#pragma once
// A marker for designers: the radius of the gun's scan around its node. Nothing reads it while
// the game runs; the hovercraft's own scanRadius is what the scan uses.

#include "platform/scene.h"

namespace game {

/// The scan radius a designer sees around the gun.
class HovercraftGunScanner : public fw::Component {
 public:
  FW_COMPONENT(HovercraftGunScanner)

  float radius = 5;

  void Fields(fw::FieldVisitor& v) override { v("radius", radius); }
};

}  // namespace game
