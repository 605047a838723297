/*
 * Visits the player record's members under their save-file names. The visiting order is not the
 * declaration order: the three upgrade levels are declared first but visited after tutorial. A
 * changed key would no longer match records already saved.
 */
#include "game/flow/PlayerData.h"

namespace game {

void PlayerData::Fields(fw::FieldVisitor& v) {
  v("level", level);
  v("coins", coins);
  v("tutorial", tutorial);
  v("weaponLevel", weaponLevel);
  v("healthLevel", healthLevel);
  v("offlineLevel", offlineLevel);
  v("giftUnlockedPercent", giftUnlockedPercent);
  v("gdprConfirmed", gdprConfirmed);
  v("analyticsOn", analyticsOn);
  v("advertisingOn", advertisingOn);
  v("consentApplied", consentApplied);
  v("playerConsent", playerConsent);
  v("watchInter", watchInter);
  v("watchReward", watchReward);
  v("clickInter", clickInter);
  v("clickReward", clickReward);
  v("charactertId", charactertId);
  v("colorIndex", colorIndex);
  v("weaponId", weaponId);
  v("unlockedWeapons", unlockedWeapons);
  v("unlockedCharacters", unlockedCharacters);
}

}  // namespace game
