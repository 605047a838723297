#pragma once
// The level's enemies: what the result panels read of them is the cash the level earned.

#include <cstdint>

#include "platform/scene.h"

namespace game {

/// Counts the level's kills and their cash.
class EnemyManager : public fw::Component {
 public:
  FW_COMPONENT(EnemyManager)

  /// The cash of every kill of this level.
  int32_t totalCashCollected = 0;
};

}  // namespace game
