#pragma once
// The player's persisted record: won levels, coins, upgrade levels, and settings and counters
// the game carries and saves unchanged. One record lives at a time, in GameManager's static
// playerData; the save file is the only thing that outlives a level.

#include <cstdint>
#include <vector>

#include "platform/scene.h"

namespace game {

/// The persisted player record. Members are declared in save-file order.
class PlayerData {
 public:
  int32_t weaponLevel = 0;  // owned weapon upgrade level; the key into the weapon table
  int32_t healthLevel = 0;  // owned health upgrade level; the key into the health table
  int32_t offlineLevel = 0;

  int32_t Level() const { return level; }
  void SetLevel(int32_t value) { level = value; }
  float Coins() const { return coins; }
  void SetCoins(float value) { coins = value; }
  bool Tutorial() const { return tutorial; }
  void SetTutorial(bool value) { tutorial = value; }
  int32_t WeaponLevel() const { return weaponLevel; }
  void SetWeaponLevel(int32_t value) { weaponLevel = value; }
  int32_t HealthLevel() const { return healthLevel; }
  void SetHealthLevel(int32_t value) { healthLevel = value; }
  int32_t OfflineLevel() const { return offlineLevel; }
  void SetOfflineLevel(int32_t value) { offlineLevel = value; }
  float GiftUnlockedPercent() const { return giftUnlockedPercent; }
  void SetGiftUnlockedPercent(float value) { giftUnlockedPercent = value; }
  bool GDPRConfirmed() const { return gdprConfirmed; }
  void SetGDPRConfirmed(bool value) { gdprConfirmed = value; }
  bool AnalyticsOn() const { return analyticsOn; }
  void SetAnalyticsOn(bool value) { analyticsOn = value; }
  bool AdvertisingOn() const { return advertisingOn; }
  void SetAdvertisingOn(bool value) { advertisingOn = value; }
  bool ConsentApplied() const { return consentApplied; }
  void SetConsentApplied(bool value) { consentApplied = value; }
  bool PlayerConsent() const { return playerConsent; }
  void SetPlayerConsent(bool value) { playerConsent = value; }
  int32_t WatchInter() const { return watchInter; }
  void SetWatchInter(int32_t value) { watchInter = value; }
  int32_t WatchReward() const { return watchReward; }
  void SetWatchReward(int32_t value) { watchReward = value; }
  int32_t ClickInter() const { return clickInter; }
  void SetClickInter(int32_t value) { clickInter = value; }
  int32_t ClickReward() const { return clickReward; }
  void SetClickReward(int32_t value) { clickReward = value; }
  int32_t CharactertId() const { return charactertId; }
  void SetCharactertId(int32_t value) { charactertId = value; }
  int32_t ColorIndex() const { return colorIndex; }
  void SetColorIndex(int32_t value) { colorIndex = value; }
  int32_t WeaponId() const { return weaponId; }
  void SetWeaponId(int32_t value) { weaponId = value; }
  const std::vector<int32_t>& UnlockedWeapons() const { return unlockedWeapons; }
  void SetUnlockedWeapons(std::vector<int32_t> value) { unlockedWeapons = std::move(value); }
  const std::vector<int32_t>& UnlockedCharacters() const { return unlockedCharacters; }
  void SetUnlockedCharacters(std::vector<int32_t> value) { unlockedCharacters = std::move(value); }

  /// Every member under its save-file name, in save-file order.
  void Fields(fw::FieldVisitor& v);

  friend bool operator==(const PlayerData&, const PlayerData&) = default;

 private:
  int32_t level = 0;
  float coins = 0;
  bool tutorial = true;
  float giftUnlockedPercent = 0;
  bool gdprConfirmed = false;
  bool analyticsOn = true;
  bool advertisingOn = true;
  bool consentApplied = false;
  bool playerConsent = true;
  int32_t watchInter = 0;
  int32_t watchReward = 0;
  int32_t clickInter = 0;
  int32_t clickReward = 0;
  int32_t charactertId = 0;
  int32_t colorIndex = 0;
  int32_t weaponId = -1;
  std::vector<int32_t> unlockedWeapons;
  std::vector<int32_t> unlockedCharacters;
};

}  // namespace game
