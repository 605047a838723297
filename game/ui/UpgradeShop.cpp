#include "game/ui/UpgradeShop.h"

#include <algorithm>

#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/text.h"

namespace game {
namespace {

constexpr int32_t kShopLevels = 5;
constexpr int32_t kTopLevel = 4;

// Writes one offer: its price or MAX, "level/5" and the bar.
template <class Row>
void ShowOffer(const Row& next, fw::Text& coinsTxt, fw::Text& lvlTxt, fw::Slider* bar) {
  const bool top = next.cost <= 0;
  coinsTxt.text = top ? "MAX" : fw::text::FormatNumber(next.cost, "000");
  lvlTxt.text = fw::text::Format("{0}/{1}", top ? kShopLevels : next.level, kShopLevels);
  if (bar) bar->SetValue(top ? 1.0f : static_cast<float>(next.level) * 0.25f);
}

int32_t TotalCash() {
  const auto& manager = GameManager::Instance->enemyManager;
  return manager ? manager->totalCashCollected : 0;
}

void SetActive(const fw::Handle<fw::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A price or balance as its label shows it: the nearest whole number, halves away from zero.
float Shown(float coins) {
  return fw::mathf::RoundHalfAwayFromZero(coins);
}

// Buys the next row of one kind when the coins cover it, then saves. The player reads whole
// numbers, so a balance that shows the price buys it, and one that only rounded up to it is
// spent to zero, not below.
template <class Row>
bool Buy(const Row& next, int32_t& ownedLevel) {
  PlayerData& record = GameManager::PlayerData();
  if (Shown(record.Coins()) < Shown(next.cost)) return false;
  ownedLevel = std::clamp(ownedLevel + 1, 0, kTopLevel);
  const float left = record.Coins() - next.cost;
  record.SetCoins(left < 0 && record.Coins() >= 0 ? 0.0f : left);
  GameManager::UI().RefreshCoins(record.Coins());
  GameManager::Save();
  return true;
}

}  // namespace

void UpgradeShop::Fields(fw::FieldVisitor& v) {
  BaseScreen::Fields(v);
  v("healthUpgradeCoinsTxt", healthUpgradeCoinsTxt);
  v("healthUpgradeLvlTxt", healthUpgradeLvlTxt);
  v("healthBar", healthBar);
  v("weaponUpgradeCoinsTxt", weaponUpgradeCoinsTxt);
  v("weaponUpgradeLvlTxt", weaponUpgradeLvlTxt);
  v("weaponBar", weaponBar);
  v("claimBtn", claimBtn);
  v("battleBtn", battleBtn);
  v("totalCashTxt", totalCashTxt);
  v("coinsInfo", coinsInfo);
  v("upgradeUI", upgradeUI);
}

void UpgradeShop::LoadUpgrades() {
  const bool bars = ShowsUpgradeBars();
  ShowOffer(GameManager::FindWeaponLevel(), *weaponUpgradeCoinsTxt, *weaponUpgradeLvlTxt,
            bars ? weaponBar.Get() : nullptr);
  ShowOffer(GameManager::FindHealthLevel(), *healthUpgradeCoinsTxt, *healthUpgradeLvlTxt,
            bars ? healthBar.Get() : nullptr);
  const int32_t cash = TotalCash();
  totalCashTxt->text = fw::text::Format("+{0}", cash);
  if (cash <= 0) {
    SetActive(coinsInfo, false);
    SetActive(claimBtn, false);
    SetActive(battleBtn, true);
    SetActive(upgradeUI, true);
  }
}

void UpgradeShop::OnClickClaim() {
  SetActive(coinsInfo, false);
  SetActive(claimBtn, false);
  fw::Handle<UpgradeShop> self = this;
  GameManager::UI().ShatterCoins(TotalCash(), [self] {
    if (!self) return;
    SetActive(self->battleBtn, true);
    SetActive(self->upgradeUI, true);
  });
}

void UpgradeShop::OnClickBattle() {
  fw::LoadScene("PhxControl");
}

void UpgradeShop::OnClickHealthUpgrade() {
  if (Buy(GameManager::FindHealthLevel(), GameManager::PlayerData().healthLevel)) LoadUpgrades();
}

void UpgradeShop::OnClickWeaponUpgrade() {
  if (Buy(GameManager::FindWeaponLevel(), GameManager::PlayerData().weaponLevel)) LoadUpgrades();
}

}  // namespace game
