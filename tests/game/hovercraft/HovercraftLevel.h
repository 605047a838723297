#pragma once
// The small test level (tests/data/level: the game manager, the UI and its panels, the pools and
// upgrade tables) completed in code before it goes live: the level's hovercraft rigged on flat
// ground, and squads and tanks added to it, so the game manager and the enemy manager set it up
// at its creation exactly as in the game.

#include <functional>

#include "game/enemies/SquadFormation.h"
#include "game/enemies/Tank.h"
#include "tests/game/hovercraft/HovercraftRig.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {

class HovercraftLevel : public LevelTest {
 protected:
  HovercraftLevel();

  /// Builds the level dormant, rigs its hovercraft at the origin heading +Z, lets `build` add
  /// the rest, then makes it live. Fails the test on a load error.
  void LoadRiggedLevel(const std::function<void(fw::Scene& level)>& build = {});
  /// In the dormant `level`: a squad's locator at `position` (its zone a trigger 10 units wide)
  /// with a wave of `capacity` soldiers of `health` on the enemy manager, 15 cash each.
  void AddSquad(fw::Scene& level, const fw::Vector3& position, int32_t capacity, float health);
  /// In the dormant `level`: a tank at `position` watching 60 units around it, firing missiles
  /// that deal `missileDamage` at 30 units per second; 40 cash.
  void AddTank(fw::Scene& level, const fw::Vector3& position, float missileDamage);

  HovercraftControl& hovercraft() { return *rig.control; }
  /// Runs frames of 1/60 s until the level has an outcome or `seconds` have passed.
  void PlayUntilTheEnd(double seconds);

  fw::Scene templates{"level templates"};
  ShotKit shots;
  HovercraftRig rig;

 private:
  fw::SceneObject& SoldierTemplate();
  fw::SceneObject* soldier_ = nullptr;
};

}  // namespace game::test
