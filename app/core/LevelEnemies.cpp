/*
 * Keeps a list of a level's soldiers and obstacles, and beside it lists of the indices of those
 * still standing. Collect fills both at the start of a level; Killed and FindLiving first thin out
 * the index lists, so the fallen are not looked at again. The full lists keep their entries, which
 * keeps the indices valid.
 */
#include "app/core/LevelEnemies.h"

#include <numeric>

namespace app {

void LevelEnemies::Collect(const game::EnemyManager& manager) {
  soldiers_.clear();
  obstacles_.clear();
  for (const game::Wave& wave : manager.waves) {
    if (!wave.waveLocator) continue;
    // Only direct children of the locator are searched, not deeper nodes.
    for (const fw::Node* child : wave.waveLocator->children()) {
      if (auto* soldier = child->object().GetComponent<game::Enemy>()) {
        soldiers_.emplace_back(soldier);
      }
    }
  }
  for (const fw::Handle<fw::SceneObject>& object : manager.obstacles) {
    if (!object) continue;
    if (auto* obstacle = object->GetComponent<game::Obstacle>()) {
      // The second pointer is null for an obstacle that is not an EnemyVehcile.
      obstacles_.push_back({obstacle, dynamic_cast<game::EnemyVehcile*>(obstacle)});
    }
  }
  standingSoldiers_.resize(soldiers_.size());
  // Everyone starts out standing: three soldiers give the indices 0, 1, 2.
  std::iota(standingSoldiers_.begin(), standingSoldiers_.end(), size_t{0});
  standingObstacles_.resize(obstacles_.size());
  std::iota(standingObstacles_.begin(), standingObstacles_.end(), size_t{0});
}

void LevelEnemies::DropTheFallen() const {
  std::erase_if(standingSoldiers_, [this](size_t i) {
    const fw::Handle<game::Enemy>& soldier = soldiers_[i];
    // A soldier whose object is gone counts as fallen, so the soldiers left in the list can be
    // used without a null test.
    return !soldier || soldier->killed();
  });
  std::erase_if(standingObstacles_, [this](size_t i) { return obstacles_[i].Killed(); });
}

size_t LevelEnemies::Killed() const {
  DropTheFallen();
  return total() - standingSoldiers_.size() - standingObstacles_.size();
}

void LevelEnemies::FindLiving(std::vector<Living>& out) const {
  DropTheFallen();
  out.clear();
  // The flag tells the two kinds apart: false for a soldier, true for an obstacle.
  for (const size_t i : standingSoldiers_) out.push_back({soldiers_[i]->node().position(), false});
  for (const size_t i : standingObstacles_) {
    out.push_back({obstacles_[i].any->node().position(), true});
  }
}

}  // namespace app
