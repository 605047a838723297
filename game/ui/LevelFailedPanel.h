#pragma once
// The result panel shown after every level, won or lost; its title tells the two apart.

#include "game/ui/UpgradeShop.h"

namespace game {

/// The result screen of the game.
class LevelFailedPanel : public UpgradeShop {
 public:
  FW_COMPONENT(LevelFailedPanel)

  fw::Handle<fw::Text> titleTxt;

  /// Shows the panel, titles it from the level's status and fills the shop.
  void Show() override;
  using BaseScreen::Show;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  bool ShowsUpgradeBars() const override { return true; }
};

}  // namespace game
