#pragma once
// A won-level panel with the same shop and no title; no game flow shows it, and its bars keep
// the values the designer gave them.

#include "game/ui/UpgradeShop.h"

namespace game {

/// The alternative result screen.
class LevelCompletePanel : public UpgradeShop {
 public:
  FW_COMPONENT(LevelCompletePanel)

  /// Shows the panel and fills the shop.
  void Show() override;
  using BaseScreen::Show;

 protected:
  bool ShowsUpgradeBars() const override { return false; }
};

}  // namespace game
