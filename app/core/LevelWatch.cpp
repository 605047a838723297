/*
 * Turns the state of a running level, read after each frame, into the figures of a LevelResult.
 * The constructor takes the starting figures, AfterFrame updates them and notes when the level
 * started, was decided and finished, and Result copies them out with the playing time worked out.
 * Each of those moments is noted once, on the caller's game clock, and a non-empty outcome doubles
 * as the finished flag.
 */
#include "app/core/LevelWatch.h"

#include "game/enemies/EnemyManager.h"
#include "game/hovercraft/HovercraftControl.h"

namespace app {
namespace {

// The share of enemies whose kill wins, as the enemy manager reckons it.
constexpr float kWinningShare = 0.95f;

}  // namespace

LevelWatch::LevelWatch(game::GameManager& manager, double now) : manager_(&manager), loaded_(now) {
  if (manager.enemyManager) enemies_.Collect(*manager.enemyManager);
  // Read once at load, so the number stays this level's even if the player data moves on later.
  result_.level = game::GameManager::PlayerData().Level() + 1;
  result_.enemies = static_cast<int>(enemies_.total());
  if (manager.hovercraftControl) result_.health = manager.hovercraftControl->health;
}

void LevelWatch::AfterFrame(double now) {
  ++frames_;
  game::GameManager* manager = manager_.Get();
  if (!manager) return;
  // Kills and their cash still count after the result; what is claimed is the final total.
  result_.kills = static_cast<int>(enemies_.Killed());
  if (manager->enemyManager) result_.cash = manager->enemyManager->totalCashCollected;
  // Once a result is in, health and the noted times stay frozen; only frames, kills and cash go
  // on.
  if (finished()) return;
  const game::GameManager::Status status = game::GameManager::status();
  if (!started_ && status != game::GameManager::Status::NOT_STARTED) {
    started_ = true;
    startedAt_ = now;
  }
  const game::HovercraftControl* hovercraft = manager->hovercraftControl.Get();
  if (hovercraft) result_.health = hovercraft->health;
  if (!decided_ && started_) {
    // 19 kills of 20 give 0.95 and decide the level, 18 give 0.9 and do not. Without enemies the
    // share stays 0, so only the hull or the game's own status can decide.
    const float share = result_.enemies > 0 ? static_cast<float>(result_.kills) /
                                                  static_cast<float>(result_.enemies)
                                            : 0.0f;
    if (share >= kWinningShare || (hovercraft && hovercraft->health <= 0)) {
      decided_ = true;
      decidedAt_ = now;
    }
  }
  if (status == game::GameManager::Status::COMPLETED ||
      status == game::GameManager::Status::FAILED) {
    result_.outcome = status == game::GameManager::Status::COMPLETED ? "won" : "lost";
    finishedAt_ = now;
    // A result that came without a noted decision counts as decided at this moment.
    if (!decided_) decidedAt_ = now;
    decided_ = true;
  }
}

LevelResult LevelWatch::Result(double now) const {
  LevelResult result = result_;
  if (result.outcome.empty()) result.outcome = "timeout";
  // The clock stops at the decision, not at the later result; without a result it runs to `now`.
  const double end = finished() ? decidedAt_ : now;
  result.gameSeconds = started_ ? end - startedAt_ : 0;
  result.frames = frames_;
  return result;
}

}  // namespace app
