#pragma once
// The test level with enemies built in code on top: a ground on physics layer 6, soldiers from
// a soldier template, squads, tanks and enemy hovercraft, and the level's hovercraft given a
// collider on layer 8. Soldiers stand on layer 9 and enemy bullets fly on layer 11, which do not
// collide, as in the game's project settings.

#include <string>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyVehcile.h"
#include "game/enemies/HoverEnemy.h"
#include "game/enemies/SquadFormation.h"
#include "game/enemies/Tank.h"
#include "game/enemies/Wave.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {

inline constexpr int kHovercraftLayer = 8;
inline constexpr int kSoldierLayer = 9;
inline constexpr int kBulletLayer = 11;

/// Sets the reference field `name` of `component` to `target`, as a scene file would; for
/// private designer-set references.
void SetReference(fw::Component& component, const std::string& name, fw::Referenceable& target);

/// Counts the calls of a kill callback and sums their cash.
class KillCounter : public fw::Component {
 public:
  FW_COMPONENT(KillCounter)

  int kills = 0;
  int32_t cash = 0;
  /// A listener owned by this counter.
  DestroyedEvent::Listener Callback();
};

class EnemyLevel : public LevelTest {
 protected:
  void SetUp() override;

  /// The level's hovercraft, with a box collider on layer 8.
  fw::SceneObject& hovercraft() { return Object("Hovercraft"); }
  HovercraftControl& hovercraftControl() { return *hovercraft().GetComponent<HovercraftControl>(); }
  /// Moves the hovercraft (a static collider) so the next query sees it there.
  void MoveHovercraft(const fw::Vector3& position) { hovercraft().node().SetPosition(position); }

  /// A static box whose top face is at `top`, with `tag` on `layer`.
  fw::SceneObject& AddGround(const std::string& name, float top, const std::string& tag = "Ground",
                             int layer = 6, const fw::Vector3& center = {});

  /// The soldier template: a root tagged "Enemy" with a box collider, an Enemy and an animator,
  /// whose first child is the body; a gun, a head, a muzzle 1.2 ahead, and a cash label under a
  /// holder node.
  fw::SceneObject& SoldierTemplate();
  /// A locator object at `position` with a squad formation of the soldier template.
  SquadFormation& AddSquad(const std::string& name, const fw::Vector3& position,
                           float radiusFactor = 1, float angleFactor = 1);
  /// A wave of `capacity` soldiers around `squad`'s locator, with fixed fire rate `fireRate`.
  static Wave MakeWave(SquadFormation& squad, int32_t capacity, float fireRate = 1.5f);
  /// Soldier `index` of a squad.
  static Enemy& SoldierOf(SquadFormation& squad, size_t index);

  /// A tank tagged "Obstacle" at `position`: health 1, detection radius 10 on layer 8, a barrel,
  /// a muzzle, a health bar, explosion and smoke, firing missiles of `plasma`.
  Tank& AddTank(const std::string& name, const fw::Vector3& position);
  /// An enemy hovercraft tagged "Obstacle" at `position`, patrolling toward +X at 2 units per
  /// second, with a cash label under a popup node.
  HoverEnemy& AddHoverEnemy(const std::string& name, const fw::Vector3& position);
  /// Objects of the running scene named `name`.
  size_t CountNamed(const std::string& name);

  fw::Scene templates{"enemy templates"};
  fw::AssetRef<fw::ProjectilePreset> plasma;

 private:
  fw::SceneObject* soldierTemplate = nullptr;
  void AddVehicleParts(EnemyVehcile& vehicle);
};

}  // namespace game::test
