#include "app/core/LevelEnemies.h"

namespace app {

void LevelEnemies::Collect(const game::EnemyManager& manager) {
  soldiers_.clear();
  obstacles_.clear();
  for (const game::Wave& wave : manager.waves) {
    if (!wave.waveLocator) continue;
    for (const fw::Node* child : wave.waveLocator->children()) {
      if (auto* soldier = child->object().GetComponent<game::Enemy>()) {
        soldiers_.emplace_back(soldier);
      }
    }
  }
  for (const fw::Handle<fw::SceneObject>& object : manager.obstacles) {
    if (!object) continue;
    if (auto* obstacle = object->GetComponent<game::Obstacle>()) {
      obstacles_.push_back({obstacle, dynamic_cast<game::EnemyVehcile*>(obstacle)});
    }
  }
}

size_t LevelEnemies::Killed() const {
  size_t killed = 0;
  for (const auto& soldier : soldiers_) {
    if (!soldier || soldier->killed()) ++killed;
  }
  for (const TrackedObstacle& obstacle : obstacles_) {
    if (obstacle.Killed()) ++killed;
  }
  return killed;
}

void LevelEnemies::FindLiving(std::vector<Living>& out) const {
  out.clear();
  for (const auto& soldier : soldiers_) {
    if (soldier && !soldier->killed()) out.push_back({soldier->node().position(), false});
  }
  for (const TrackedObstacle& obstacle : obstacles_) {
    if (!obstacle.Killed()) out.push_back({obstacle.any->node().position(), true});
  }
}

}  // namespace app
