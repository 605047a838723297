#pragma once
// The enemies of the level being played, as the enemy manager set them up: every wave's
// soldiers and every registered obstacle. The autopilot looks for the nearest living one; the
// sim counts the kills. Collected once per level, so a frame's look costs the enemies' number,
// not a search of the scene.

#include <cstddef>
#include <vector>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyVehcile.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace app {

/// The soldiers and obstacles of one level.
class LevelEnemies {
 public:
  /// One enemy still in the fight.
  struct Living {
    fw::Vector3 position;
    /// A vehicle (it blocks the way) rather than a soldier (the hovercraft runs those over).
    bool vehicle = false;
  };

  /// Lists the soldiers under every wave's locator and the manager's obstacles.
  void Collect(const game::EnemyManager& manager);
  /// Soldiers plus obstacles, as the enemy manager counts them.
  size_t total() const { return soldiers_.size() + obstacles_.size(); }
  /// Enemies killed so far: soldiers that died (or are gone), vehicles destroyed (or gone). A
  /// kill is for good, so each count looks again only at those standing at the last one.
  size_t Killed() const;
  /// The enemies still alive, reusing `out`.
  void FindLiving(std::vector<Living>& out) const;

 private:
  /// An obstacle and, when it is a vehicle, the same component as one (cast once, not per look).
  struct TrackedObstacle {
    fw::Handle<game::Obstacle> any;
    fw::Handle<game::EnemyVehcile> vehicle;
    /// Gone, or a vehicle destroyed.
    bool Killed() const { return !any || (vehicle && vehicle->destroyed()); }
  };

  /// Takes those killed since the last look off the standing lists (a kill is for good).
  void DropTheFallen() const;

  std::vector<fw::Handle<game::Enemy>> soldiers_;
  std::vector<TrackedObstacle> obstacles_;
  // Indices into the two lists of those not yet counted as killed.
  mutable std::vector<size_t> standingSoldiers_;
  mutable std::vector<size_t> standingObstacles_;
};

}  // namespace app
