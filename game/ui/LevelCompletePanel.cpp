/*
 * Activates the panel through the base screen, then loads the upgrades.
 */
#include "game/ui/LevelCompletePanel.h"

namespace game {

void LevelCompletePanel::Show() {
  BaseScreen::Show();
  LoadUpgrades();
}

}  // namespace game
