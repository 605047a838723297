/*
 * Brings a level up in Awake, starts it from the menu and ends it after a delay. The status, the
 * player record and the outcome flag are static, so Awake resets or reloads them for each level.
 * Static operations reach the scene's objects through Instance, which Awake sets before it
 * initialises them. StartGame moves the status to started, and GameOver runs FinishLevel, which
 * sets the final status, switches the screen and saves.
 */
#include "game/flow/GameManager.h"

#include "game/cameras/RacerCamera.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/Player.h"
#include "game/flow/SaveFile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "game/services/DefaultObjectPool.h"
#include "game/ui/UIManager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/storage.h"

namespace game {
namespace {

constexpr fw::EnumEntry kStatusNames[] = {
    {"NOT_STARTED", 0}, {"STARTED", 1}, {"FAILED", 2}, {"COMPLETED", 3}};

// Built anew on each call, so it uses whichever storage is current at that moment.
SaveFile TheSaveFile() {
  return SaveFile(fw::CurrentStorage());
}
fw::Analytics& TheAnalytics() {
  return fw::CurrentAnalytics();
}

}  // namespace

std::span<const fw::EnumEntry> EnumEntries(GameManager::Status) {
  return kStatusNames;
}

fw::Handle<GameManager> GameManager::Instance;
GameManager::Status GameManager::currentStatus = GameManager::Status::NOT_STARTED;
PlayerData GameManager::playerData;
bool GameManager::outcomeScheduled = false;

void GameManager::Fields(fw::FieldVisitor& v) {
  v("player", player);
  v("ui", ui);
  v("confettiPS", confettiPS);
  v("clearAll", clearAll);
  v("racerCamera", racerCamera);
  v("BloodFX", BloodFX);
  v("bulletsPool", bulletsPool);
  v("weaponUpgrade", weaponUpgrade);
  v("healthUpgrade", healthUpgrade);
  v("hovercraftControl", hovercraftControl);
  v("enemyManager", enemyManager);
}

// Checks the references that Awake uses without a test of its own, and returns the first one
// missing as a message, or an empty text when they are all set.
std::string GameManager::ValidateFields() const {
  // The level can not come up without these; say so when the scene loads, not mid-level.
  if (!ui) return "the game manager needs its ui";
  if (!bulletsPool) return "the game manager needs its bulletsPool";
  if (!weaponUpgrade || !healthUpgrade) return "the game manager needs both upgrade tables";
  if (!hovercraftControl) return "the game manager needs its hovercraftControl";
  return {};
}

void GameManager::Awake() {
  fw::Time::SetTargetFrameRate(60);

  fw::Analytics& analytics = TheAnalytics();
  // When analytics is already up there is no subscription, and this level does not report the main
  // menu.
  if (!analytics.IsInitialized()) {
    // The subscription ends with this component; the handle keeps the handler from reaching a
    // manager that is gone.
    const fw::Handle<GameManager> self = this;
    initializedSubscription = analytics.SubscribeInitialized(*this, [self] {
      if (self) self->OnInitialized();
    });
  }

  // Static state outlives the scene. Without this reset, StartGame and GameOver would still see
  // the last level's outcome and do nothing.
  currentStatus = Status::NOT_STARTED;
  outcomeScheduled = false;
  Instance = this;

  // The delete comes before the load, so the load finds no save and gives a new record.
  if (clearAll) TheSaveFile().Delete();
  Load();

  ui->Init();
  // The record counts won levels, so with 0 won the HUD shows level 1.
  ui->SetLevel(playerData.Level() + 1);
  ui->RefreshCoins(playerData.Coins());

  bulletsPool->InitPool();

  fw::Log("PlayerData.WeaponLevel: " + std::to_string(playerData.weaponLevel));
  // The rows are looked up by the loaded upgrade levels, so this has to follow Load.
  const WeaponLevel weaponRow = weaponUpgrade->findWeeaponLevel(playerData.weaponLevel);
  const HealthLevel healthRow = healthUpgrade->findHealthLevel(playerData.healthLevel);
  fw::Log("weapon level: " + std::to_string(weaponRow.level));
  hovercraftControl->Init(weaponRow, healthRow);

  ui->SwitchScreen(UIManager::Screen::MENU_PANEL);
}

void GameManager::OnDestroy() {
  if (initializedSubscription) {
    TheAnalytics().UnsubscribeInitialized(initializedSubscription);
    initializedSubscription = {};
  }
}

void GameManager::OnInitialized() {
  TheAnalytics().MainMenuLoaded();
}

PlayerData GameManager::Load() {
  playerData = TheSaveFile().Load();
  return playerData;
}

void GameManager::Save() {
  TheSaveFile().Save(playerData);
}

std::string GameManager::filePath() {
  return TheSaveFile().path();
}

// Gives none when there is no manager, no player object or no Player component on it. The game::
// prefix is needed because plain Player names this method here.
Player* GameManager::Player() {
  return Instance && Instance->player ? Instance->player->GetComponent<game::Player>() : nullptr;
}

UIManager& GameManager::UI() {
  return *Instance->ui;
}

RacerCamera* GameManager::RacerCamera() {
  return Instance->racerCamera.Get();
}

DefaultObjectPool& GameManager::BulletsPool() {
  return *Instance->bulletsPool;
}

void GameManager::StartGame() {
  if (currentStatus != Status::NOT_STARTED) return;
  currentStatus = Status::STARTED;
  Instance->hovercraftControl->SetEnabled(true);
  TheAnalytics().GameplayStarted();
  TheAnalytics().LevelStarted(1);
}

void GameManager::GameOver(bool success) {
  if (outcomeScheduled) return;
  // Set before the routine starts, so a second call during the wait is ignored. Only the next
  // level's Awake clears it.
  outcomeScheduled = true;
  Instance->StartRoutine(Instance->FinishLevel(success));
}

fw::Routine GameManager::FinishLevel(bool success) {
  // The status stays STARTED through this wait, and the result is applied afterwards.
  co_await fw::Seconds(3);
  if (success) {
    hovercraftControl->DisableHovercraft();
    currentStatus = Status::COMPLETED;
    PlayConfetti();
    ui->SwitchScreen(UIManager::Screen::LEVEL_FAILED_PANEL);
    playerData.SetLevel(playerData.Level() + 1);
    TheAnalytics().LevelCompleted();
  } else {
    currentStatus = Status::FAILED;
    ui->SwitchScreen(UIManager::Screen::LEVEL_FAILED_PANEL);
    TheAnalytics().LevelFailed();
  }
  // Saves after a loss as well, so coins gained on a lost level are kept. On a win it must follow
  // SetLevel, or the file would miss the new level.
  Save();
}

void GameManager::PlayConfetti() {
  if (Instance && Instance->confettiPS) Instance->confettiPS->Play();
}

WeaponLevel GameManager::FindWeaponLevel() {
  return Instance->weaponUpgrade->findWeeaponLevel(playerData.weaponLevel + 1);
}

// An owned level of 2 looks up row 3. Past the end of the table this is the zero row, whose cost
// of 0 marks the top in the shop.
HealthLevel GameManager::FindHealthLevel() {
  return Instance->healthUpgrade->findHealthLevel(playerData.healthLevel + 1);
}

}  // namespace game
