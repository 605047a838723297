#pragma once
// The camera rig that follows the hovercraft.

#include "platform/scene.h"

namespace game {

/// The follow camera rig.
class RacerCamera : public fw::Component {
 public:
  FW_COMPONENT(RacerCamera)
};

}  // namespace game
