/*
 * Serves both outcomes with one panel: COMPLETED gets the success title and every other status the
 * failure one. `titleTxt` must be set before showing.
 */
#include "game/ui/LevelFailedPanel.h"

#include "game/flow/GameManager.h"

namespace game {

void LevelFailedPanel::Show() {
  BaseScreen::Show();
  titleTxt->text = GameManager::status() == GameManager::Status::COMPLETED ? "MISSION COMPLETED"
                                                                           : "MISSION FAILED";
  LoadUpgrades();
}

void LevelFailedPanel::Fields(fw::FieldVisitor& v) {
  UpgradeShop::Fields(v);
  v("titleTxt", titleTxt);
}

}  // namespace game
