#pragma once
// The title menu: any release of a touch (or of the mouse button) starts the level.

#include "game/ui/BaseScreen.h"

namespace game {

/// The screen shown before the level starts.
class MenuPanel : public BaseScreen {
 public:
  FW_COMPONENT(MenuPanel)

 protected:
  void Update() override;
};

}  // namespace game
