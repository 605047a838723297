#include "game/enemies/EnemyManager.h"

namespace game {

void EnemyManager::Fields(fw::FieldVisitor& v) {
  v("stageProgressBar", stageProgressBar);
  v("waves", waves);
}

void EnemyManager::Awake() {}
void EnemyManager::OnEnemyKilled(int32_t) {}
DestroyedEvent::Listener EnemyManager::KillCallback() {
  return {};
}

}  // namespace game
