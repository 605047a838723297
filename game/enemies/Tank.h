#pragma once
// A tank: an enemy vehicle with exactly the base behaviour. The enemy manager gives every tank a
// fire interval of 2 to 3 seconds, and the hovercraft aims 2 units above a tank.

#include "game/enemies/EnemyVehcile.h"

namespace game {

/// An enemy tank.
class Tank : public EnemyVehcile {
 public:
  FW_COMPONENT(Tank)
};

}  // namespace game
