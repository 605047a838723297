#pragma once
// Sets a level's enemies up when the level scene is created and counts the kills. The set-up
// fills every wave's squad, then registers every active object tagged "Obstacle" (tanks get a
// fire interval of 2 to 3 seconds). Each kill moves the stage progress bar by one enemy's
// share and adds its cash to the level's total; the kill that brings the killed share to 95 %
// wins the level.

#include <cstdint>
#include <vector>

#include "game/enemies/DestroyedEvent.h"
#include "game/enemies/Wave.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// The level's wave spawner and kill counter.
class EnemyManager : public fw::Component {
 public:
  FW_COMPONENT(EnemyManager)

  /// Shows the killed share of all enemies.
  fw::Handle<fw::Slider> stageProgressBar;
  /// The level's infantry waves.
  std::vector<Wave> waves;
  /// Every active object tagged "Obstacle", found at creation.
  std::vector<fw::Handle<fw::SceneObject>> obstacles;
  /// The cash of every kill of this level.
  int32_t totalCashCollected = 0;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnEnemyKilled(int32_t cashReward);
  /// The kill callback, owned by this manager.
  DestroyedEvent::Listener KillCallback();

  float totalEnemies = 0;
  float enemiesKilled = 0;
};

}  // namespace game
