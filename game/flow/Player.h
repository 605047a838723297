#pragma once
// The player's marker component; the game manager hands it out through Player().

#include "platform/scene.h"

namespace game {

/// Marks the player's object.
class Player : public fw::Component {
 public:
  FW_COMPONENT(Player)

  /// Nothing to set up yet.
  void Init() {}
};

}  // namespace game
