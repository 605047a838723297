#pragma once
// The screen shown while the level is played; the HUD lives on it.

#include "game/ui/BaseScreen.h"

namespace game {

/// The game-play screen.
class GamePanel : public BaseScreen {
 public:
  FW_COMPONENT(GamePanel)
};

}  // namespace game
