#pragma once
// What both result panels share: the shop of the next weapon and health upgrades, the claim of
// the level's cash and the battle button.

#include "game/ui/BaseScreen.h"
#include "platform/assets.h"

namespace game {

/// A result panel with the upgrade shop.
class UpgradeShop : public BaseScreen {
 public:
  fw::Handle<fw::Text> healthUpgradeCoinsTxt;
  fw::Handle<fw::Text> healthUpgradeLvlTxt;
  fw::Handle<fw::Slider> healthBar;
  fw::Handle<fw::Text> weaponUpgradeCoinsTxt;
  fw::Handle<fw::Text> weaponUpgradeLvlTxt;
  fw::Handle<fw::Slider> weaponBar;
  fw::Handle<fw::SceneObject> claimBtn;
  fw::Handle<fw::SceneObject> battleBtn;
  fw::Handle<fw::Text> totalCashTxt;
  fw::Handle<fw::SceneObject> coinsInfo;
  fw::Handle<fw::SceneObject> upgradeUI;

  /// Hides the cash and the claim button and flies the level's cash into the coins; the shop
  /// and the battle button appear when the last coin has arrived.
  void OnClickClaim();
  /// Loads the game scene again: the next level.
  void OnClickBattle();
  void OnClickHealthUpgrade();
  void OnClickWeaponUpgrade();

  void Fields(fw::FieldVisitor& v) override;

 protected:
  /// Fills the shop and the cash; with nothing to claim, opens the shop at once.
  void LoadUpgrades();
  /// Whether this panel's bars follow the upgrade levels.
  virtual bool ShowsUpgradeBars() const = 0;
};

/// Registers the shop's button methods of panel class T for scene files.
template <class T>
void RegisterShopMethods(fw::TypeRegistry& types) {
  types.RegisterMethod<T>("OnClickClaim", &T::OnClickClaim);
  types.RegisterMethod<T>("OnClickBattle", &T::OnClickBattle);
  types.RegisterMethod<T>("OnClickHealthUpgrade", &T::OnClickHealthUpgrade);
  types.RegisterMethod<T>("OnClickWeaponUpgrade", &T::OnClickWeaponUpgrade);
}

}  // namespace game
