/*
 * Counts a level's enemies in Awake and hooks the same kill handling to every squad and obstacle
 * it accepts. Each kill then comes back through OnEnemyKilled, which updates the progress bar and
 * the cash and may end the level. The total is the divisor of the killed share, so it has to be
 * complete before the first kill arrives.
 */
#include "game/enemies/EnemyManager.h"

#include "game/enemies/Obstacle.h"
#include "game/enemies/SquadFormation.h"
#include "game/enemies/Tank.h"
#include "game/flow/GameManager.h"
#include "platform/log.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr float kWinningShare = 0.95f;
constexpr float kTankMinFireRate = 2.0f;
constexpr float kTankMaxFireRate = 3.0f;

}  // namespace

void EnemyManager::Fields(fw::FieldVisitor& v) {
  v("stageProgressBar", stageProgressBar);
  v("waves", waves);
}

void EnemyManager::Awake() {
  for (const Wave& wave : waves) {
    SquadFormation* squad =
        wave.waveLocator ? wave.waveLocator->object().GetComponent<SquadFormation>() : nullptr;
    if (squad == nullptr) {
      fw::LogWarning("EnemyManager: a wave's waveLocator has no SquadFormation; wave skipped");
      continue;
    }
    squad->AddEnemies(wave, KillCallback());
    // A negative capacity counts as zero, and a skipped wave adds nothing, so neither distorts the
    // share needed to win.
    totalEnemies += static_cast<float>(wave.capacity > 0 ? wave.capacity : 0);
  }

  for (fw::SceneObject* tagged : scene().FindObjectsWithTag("Obstacle")) {
    Obstacle* obstacle = tagged->GetComponent<Obstacle>();
    if (obstacle == nullptr) {
      fw::LogWarning("EnemyManager: \"" + tagged->name() +
                     "\" is tagged Obstacle but has no Obstacle; not counted");
      continue;
    }
    obstacles.emplace_back(tagged);
    if (Tank* tank = tagged->GetComponent<Tank>()) {
      tank->fireRate = fw::Random::Range(kTankMinFireRate, kTankMaxFireRate);
    }
    obstacle->onDestroyedEvent.AddListener(KillCallback());
    totalEnemies += 1;
  }
}

DestroyedEvent::Listener EnemyManager::KillCallback() {
  return {this, [manager = fw::Handle<EnemyManager>(this)](int32_t cashReward) {
            if (manager) manager->OnEnemyKilled(cashReward);
          }};
}

void EnemyManager::OnEnemyKilled(int32_t cashReward) {
  const float before = enemiesKilled / totalEnemies;
  enemiesKilled += 1;
  const float progress = enemiesKilled / totalEnemies;
  if (stageProgressBar) stageProgressBar->SetValue(progress);
  totalCashCollected += cashReward;
  // Comparing the share before and after the kill makes the win fire once: of 30 enemies, the 29th
  // kill goes from 0.933 to 0.967 and wins, while the 30th already starts above 0.95.
  if (before < kWinningShare && progress >= kWinningShare && GameManager::Instance) {
    GameManager::GameOver(true);
  }
}

}  // namespace game
