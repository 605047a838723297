#pragma once
// Runs one level. At its creation it brings the level up in a fixed order (frame rate,
// analytics, status, the player record, the HUD, the bullet pool, the upgrade rows, the
// hovercraft, the menu); from then on it is a hub of static operations: the menu starts the
// game, the enemy manager or the hovercraft ends it, and everyone reaches the shared objects
// through its static accessors. A level's progress outlives the scene only through the save.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/flow/HealthUpgradeSO.h"
#include "game/flow/PlayerData.h"
#include "game/flow/WeaponUpgradeSO.h"
#include "platform/analytics.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace fw {
class ParticleSystem;
}

namespace game {

class DefaultObjectPool;
class EnemyManager;
class HovercraftControl;
class Player;
class RacerCamera;
class UIManager;

/// The level's manager; exactly one per game scene.
class GameManager : public fw::Component {
 public:
  FW_COMPONENT(GameManager)

  /// The level's state.
  enum class Status : int32_t { NOT_STARTED = 0, STARTED = 1, FAILED = 2, COMPLETED = 3 };

  /// The game manager of the loaded scene (none between scenes).
  static fw::Handle<GameManager> Instance;

  static Status status() { return currentStatus; }
  /// The `Player` component of `player`, or none.
  static game::Player* Player();
  static UIManager& UI();
  /// The player record loaded at this level's creation; changed in place by the shop and the
  /// coin animation.
  static game::PlayerData& PlayerData() { return playerData; }
  static game::RacerCamera* RacerCamera();
  static DefaultObjectPool& BulletsPool();

  /// Starts the level from the menu; nothing outside the not-started state.
  static void StartGame();
  /// Ends the level as won or lost three seconds of game time later. Only the first call of a
  /// level counts: a hovercraft destroyed during the wait after a win does not turn the win
  /// into a loss.
  static void GameOver(bool success);
  static void PlayConfetti();
  /// The rows the next purchase would give.
  static WeaponLevel FindWeaponLevel();
  static HealthLevel FindHealthLevel();
  /// Writes the player record to the save file.
  static void Save();
  /// The save file's path.
  static std::string filePath();

  /// Reads the save file (or makes a new record) and keeps it as the player record.
  game::PlayerData Load();

  void Fields(fw::FieldVisitor& v) override;
  std::string ValidateFields() const override;

  fw::Handle<fw::SceneObject> player;
  fw::Handle<UIManager> ui;
  fw::Handle<fw::ParticleSystem> confettiPS;
  bool clearAll = false;
  fw::Handle<game::RacerCamera> racerCamera;
  std::vector<fw::Handle<fw::SceneObject>> BloodFX;
  fw::Handle<DefaultObjectPool> bulletsPool;
  fw::AssetRef<WeaponUpgradeSO> weaponUpgrade;
  fw::AssetRef<HealthUpgradeSO> healthUpgrade;
  fw::Handle<HovercraftControl> hovercraftControl;
  fw::Handle<EnemyManager> enemyManager;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnInitialized();
  fw::Routine FinishLevel(bool success);

  static Status currentStatus;
  static game::PlayerData playerData;
  static bool outcomeScheduled;

  fw::Analytics::SubscriptionId initializedSubscription;
};

/// Scene-file names of the states: NOT_STARTED ...
std::span<const fw::EnumEntry> EnumEntries(GameManager::Status);

}  // namespace game
