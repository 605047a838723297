// The game's level as the designer left it, checked for the faults that break play quietly:
// a trigger on the ground layer stops the squads' and the hovercraft's ground rays, a soldier
// that missed the ground floats at its locator, a projectile that bumps into enemies before its
// sweep sees them never deals its blast, an upgrade row that buys nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/core/GameEngine.h"
#include "game/cameras/RacerCamera.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/HoverEnemy.h"
#include "game/enemies/SquadFormation.h"
#include "game/enemies/Tank.h"
#include "game/flow/GameManager.h"
#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "game/services/DefaultObjectPool.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/UIManager.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

// Has to match the layer the level's ground is on. It is used both as a plain layer number and,
// through LayerMask::Of, as a mask.
constexpr int kGroundLayer = 6;

// Each test starts a whole engine on the real scene, with an empty data folder, and so sees the
// state of a new player.
class LevelContentTest : public ::testing::Test {
 protected:
  // Runs one frame before looking up the manager, so the tests see the level as it stands after
  // its first frame, not just as loaded. If an ASSERT fails here, GoogleTest skips the test body,
  // which may therefore use engine and manager unchecked.
  void SetUp() override {
    CommandLine line;
    line.dataDir = data.path();
    std::string error;
    engine = CreateGameEngine(line, &error);
    ASSERT_TRUE(engine) << error;
    ASSERT_TRUE(engine->LoadSceneNow("PhxControl", &error)) << error;
    engine->RunFrame(1.0 / 60.0);
    manager = game::GameManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
  }
  // Ends the engine while its data folder still exists. The manager pointer is not usable after
  // this.
  void TearDown() override { engine.reset(); }

  template <class T>
  std::vector<T*> All() {
    return engine->scene().FindObjectsOfType<T>();
  }
  bool Collide(int a, int b) const { return engine->settings().LayersCollide(a, b); }

  // Declared before the engine, so it is destroyed after it even without TearDown.
  fw::test::TempFolder data;
  std::unique_ptr<fw::Engine> engine;
  game::GameManager* manager = nullptr;
};

TEST_F(LevelContentTest, EverySquadStandsOnTheGroundInsideItsZone) {
  const game::EnemyManager& enemies = *manager->enemyManager;
  ASSERT_GE(enemies.waves.size(), 6u);
  // The sets collect the distinct values over all waves; at the end each needs three or more, so
  // waves that are copies of each other fail.
  std::set<int32_t> sizes;
  std::set<float> healths, damages, fireRates, scales;
  std::set<int32_t> cash;
  for (const game::Wave& wave : enemies.waves) {
    sizes.insert(wave.capacity);
    healths.insert(wave.health);
    damages.insert(wave.bulletDamage);
    fireRates.insert(wave.minFireRate);
    scales.insert(wave.enemySize);
    cash.insert(wave.cash);
    ASSERT_TRUE(wave.waveLocator);
    const fw::Node& locator = *wave.waveLocator;
    const std::string& squad = locator.object().name();
    ASSERT_NE(locator.object().GetComponent<game::SquadFormation>(), nullptr) << squad;
    EXPECT_TRUE(locator.object().CompareTag("EnemyTerrain")) << squad;
    const fw::Collider* zone = locator.object().GetComponent<fw::Collider>();
    // The ASSERT covers null too: isTrigger is read only if the collider was found.
    ASSERT_TRUE(zone && zone->isTrigger) << squad << " needs its trigger zone";
    // The locator has one child for each soldier, so the wave's capacity and the number of places
    // must agree.
    EXPECT_EQ(static_cast<int>(locator.childCount()), wave.capacity) << squad;
    for (const fw::Node* soldier : locator.children()) {
      const fw::Vector3 at = soldier->position();
      fw::RaycastHit ground;
      // The ray starts 0.5 above the soldier's place and is 2 long, so it reaches 1.5 below it.
      // For a soldier at height 1 it covers 1.5 down to -0.5. Starting above matters: a ray from
      // the ground's own surface could miss it.
      ASSERT_TRUE(fw::Physics::Raycast(at + fw::Vector3(0, 0.5f, 0), fw::Vector3::Down(), &ground,
                                       2, fw::LayerMask::Of(kGroundLayer)))
          << squad << ": a soldier floats at " << at.x << ", " << at.y << ", " << at.z;
      // The ground layer alone does not tell land from water; the tag does.
      EXPECT_TRUE(ground.object()->CompareTag("Ground")) << squad << ": a soldier in the water";
      // The ray also finds ground well below the feet, so the height is compared separately, to
      // within 0.01.
      EXPECT_NEAR(ground.point.y, at.y, 0.01f) << squad;
    }
  }
  // Two loops, because the sets hold different types: whole numbers here, floats in the next line.
  for (const auto* set : {&sizes, &cash}) EXPECT_GE(set->size(), 3u) << "waves differ";
  for (const auto* set : {&healths, &damages, &fireRates, &scales}) EXPECT_GE(set->size(), 3u);
}

TEST_F(LevelContentTest, TriggersStayOffTheGroundAndOutOfShotsAndRays) {
  int triggers = 0;
  for (const fw::Collider* collider : All<fw::Collider>()) {
    if (!collider->isTrigger) continue;
    ++triggers;
    const int layer = collider->object().layer();
    const std::string& name = collider->object().name();
    EXPECT_NE(layer, kGroundLayer) << name;
    // Rays cast without a mask of their own use these layers, so a trigger on one of them could
    // stop a shot early.
    EXPECT_FALSE(fw::LayerMask::DefaultRaycastLayers().Contains(layer))
        << name << ": shots' sweeps would stop at it";
  }
  // Without this count the test would pass on a level that has no triggers, as the loop would
  // check nothing.
  EXPECT_GE(triggers, 9) << "the squads' zones and the hovercraft's own";
}

TEST_F(LevelContentTest, ProjectilesMeetTheirTargetsThroughTheirSweepsOnly) {
  const game::HovercraftControl& hovercraft = *manager->hovercraftControl;
  ASSERT_FALSE(hovercraft.bombList.empty());
  // Looks at the template the shots are made from, so no shot has to be fired.
  const fw::SceneObject& shot = *hovercraft.bombList[0]->bodyTemplate;
  const int player = hovercraft.object().layer();
  for (const int enemy : {9}) {
    // The shot is meant to find its target by its sweep. If physics handled the contact first, the
    // shot would be deflected before the sweep saw the enemy.
    EXPECT_FALSE(Collide(shot.layer(), enemy)) << "a shot would bounce off before its blast";
  }
  EXPECT_FALSE(Collide(shot.layer(), player)) << "shots pass through their own hovercraft";
  EXPECT_TRUE(Collide(shot.layer(), kGroundLayer)) << "misses end on the ground";
  for (const game::Tank* tank : All<game::Tank>()) {
    // Each tank refers to its own template, so each is checked; one wrong layer would spoil only
    // that tank.
    const fw::SceneObject& shell = *tank->plasma->bodyTemplate;
    EXPECT_FALSE(Collide(shell.layer(), player)) << "a shell would bounce off the hull";
    EXPECT_TRUE(shell.GetComponent<game::ExplodingProjectile>()->isEnemyProjectile);
  }
  const fw::SceneObject& bullet = *manager->bulletsPool->objectToPool;
  // Bullets work the other way round from shots and shells: they do their damage through the
  // collision, so here the layers must collide.
  EXPECT_TRUE(Collide(bullet.layer(), player)) << "bullets hit by their collisions";
  EXPECT_FALSE(Collide(bullet.layer(), 9)) << "and fly through the soldiers that fire them";
}

TEST_F(LevelContentTest, TheHovercraftIsWiredAndDrivesOnLandAndWater) {
  const game::HovercraftControl& hovercraft = *manager->hovercraftControl;
  EXPECT_FALSE(hovercraft.enabled()) << "the menu starts it";
  EXPECT_EQ(hovercraft.controlMode, game::HovercraftControl::ControlMode::JOYSTICK);
  EXPECT_TRUE(hovercraft.groundLayer.Contains(kGroundLayer));
  // These are links set in the scene file; one left empty would show only when the game first uses
  // it.
  EXPECT_TRUE(hovercraft.onScreenJoystick && hovercraft.fan && hovercraft.gun && hovercraft.shell);
  EXPECT_TRUE(hovercraft.engineFx && hovercraft.smokeFx && hovercraft.explosionFx);
  EXPECT_TRUE(hovercraft.healthBar && hovercraft.healthProgress);
  ASSERT_GE(hovercraft.trails.size(), 2u);
  ASSERT_GE(hovercraft.barrels.size(), 2u);
  for (const auto& barrel : hovercraft.barrels) {
    ASSERT_TRUE(barrel.spawnPosition);
    // A muzzle outside the gun's subtree would stay put while the gun turns.
    EXPECT_TRUE(barrel.spawnPosition->IsChildOf(*hovercraft.gun)) << "shots follow the aim";
  }
  const fw::PhysicsBody& body = *hovercraft.object().GetComponent<fw::PhysicsBody>();
  EXPECT_FALSE(body.useGravity);
  // Masking and comparing with the full value requires the rotation bits to be set together; a
  // test for non-zero would accept a single frozen axis.
  EXPECT_EQ(body.constraints & fw::Constraints::FreezeRotation, fw::Constraints::FreezeRotation);
  EXPECT_EQ(manager->racerCamera->PlayerBody(), &hovercraft.node());

  // The gun at rest looks where the hull goes.
  const fw::Vector3 rest = hovercraft.gun->parent()->rotation() * fw::Quaternion::Euler(0, 90, 0) *
                           fw::Vector3::Forward();
  // The rest direction is built from the gun's parent and a quarter turn, not from the gun's
  // present rotation, which aiming may have changed. Both vectors have length 1, so a dot product
  // of 1 means the same direction; the tolerance of 0.0001 allows about 0.8 degrees.
  EXPECT_NEAR(fw::Vector3::Dot(rest, hovercraft.node().forward()), 1, 1e-4f);

  // A place on the map, seen from above, and the tag of the surface expected there.
  struct Probe {
    float x, z;
    const char* tag;
  };
  for (const Probe p : {Probe{0, -64, "Ground"}, Probe{0, 3, "Water"}, Probe{48, 52, "Water"},
                        Probe{0, -95, "Water"}, Probe{-48, 52, "Ground"}}) {
    fw::RaycastHit hit;
    // Starts at height 30 and reaches down to -70, using the hovercraft's own mask, so the probe
    // meets the surfaces its ground rays can meet.
    ASSERT_TRUE(fw::Physics::Raycast({p.x, 30, p.z}, fw::Vector3::Down(), &hit, 100,
                                     hovercraft.groundLayer));
    EXPECT_TRUE(hit.object()->CompareTag(p.tag)) << p.x << ", " << p.z << " should be " << p.tag;
  }
}

TEST_F(LevelContentTest, VehiclesPatrolShootAndCount) {
  const std::vector<game::Tank*> tanks = All<game::Tank>();
  const std::vector<game::HoverEnemy*> hoverEnemies = All<game::HoverEnemy>();
  EXPECT_GE(tanks.size(), 3u);
  EXPECT_GE(hoverEnemies.size(), 2u);
  const game::HovercraftControl& hovercraft = *manager->hovercraftControl;
  // Gathers both kinds as their common base, so the shared wiring is checked in one loop.
  std::vector<game::EnemyVehcile*> vehicles(tanks.begin(), tanks.end());
  vehicles.insert(vehicles.end(), hoverEnemies.begin(), hoverEnemies.end());
  for (const game::EnemyVehcile* vehicle : vehicles) {
    const std::string& name = vehicle->object().name();
    EXPECT_TRUE(vehicle->object().CompareTag("Obstacle")) << name;
    // The masks must fit in both directions: the hovercraft's has to contain the vehicle's layer,
    // and the vehicle's has to contain the hovercraft's.
    EXPECT_TRUE(hovercraft.enemyLayer.Contains(vehicle->object().layer())) << name;
    EXPECT_TRUE(vehicle->hoverCraftLayer.Contains(hovercraft.object().layer())) << name;
    EXPECT_TRUE(vehicle->lifeBarCanvas && vehicle->healthBar && vehicle->explosionFx &&
                vehicle->smoke && vehicle->spawnPosition)
        << name;
  }
  for (const game::HoverEnemy* patrol : hoverEnemies) {
    ASSERT_TRUE(patrol->waypointFollower);
    // With a single waypoint there would be no route to patrol.
    EXPECT_GE(patrol->waypointFollower->waypoints.size(), 2u) << patrol->object().name();
    EXPECT_TRUE(patrol->hoverBullet && patrol->skin && patrol->cashText);
  }
  // Starts from the tag, not from the component, to find objects that are counted as enemies but
  // have no Obstacle to be destroyed.
  for (const fw::SceneObject* tagged : fw::FindObjectsWithTag("Obstacle")) {
    EXPECT_NE(tagged->GetComponent<game::Obstacle>(), nullptr)
        << tagged->name() << " counts as an enemy that can never die";
  }
  EXPECT_GE(manager->ui->CashPool().poolCapacity, 30) << "the claim's burst takes 30 coins";
}

TEST_F(LevelContentTest, EveryScreenIsThereWithTheHud) {
  game::UIManager& ui = *manager->ui;
  using Screen = game::UIManager::Screen;
  for (const Screen screen : {Screen::MENU_PANEL, Screen::GAME_PLAY_PANEL,
                              Screen::LEVEL_COMPLETE_PANEL, Screen::LEVEL_FAILED_PANEL}) {
    EXPECT_NE(ui.FindByScreen(screen), nullptr) << static_cast<int>(screen);
  }
  EXPECT_TRUE(ui.levelTxt && ui.coinsTxt && ui.cashTarget && ui.coinSprite && ui.slider);
  // The data folder is new, so the stored level is 0 and is shown as 1. The coins are padded to
  // four digits, which makes 0 into "0000".
  EXPECT_EQ(ui.levelTxt->text, "LEVEL 1");
  EXPECT_EQ(ui.coinsTxt->text, "0000");
  EXPECT_TRUE(manager->enemyManager->stageProgressBar);
  EXPECT_TRUE(ui.FindByScreen(Screen::MENU_PANEL)->object().activeSelf()) << "the menu shows";
}

TEST_F(LevelContentTest, EveryUpgradeLevelIsAFeltImprovementThatCanBeBought) {
  const auto& weapons = manager->weaponUpgrade->weaponLevels;
  const auto& healths = manager->healthUpgrade->healthLevels;
  for (int32_t level = 0; level <= 4; ++level) {
    const game::WeaponLevel weapon = manager->weaponUpgrade->findWeeaponLevel(level);
    const game::HealthLevel health = manager->healthUpgrade->findHealthLevel(level);
    // Compares the level in the row that was returned, so a lookup that answers a missing level
    // with some other row does not pass.
    EXPECT_EQ(weapon.level, level) << "a weapon row for every level 0..4";
    EXPECT_EQ(health.level, level) << "a health row for every level 0..4";
    EXPECT_GT(health.health, 0);
    // Health is a fraction of a full bar, so 1 is the most a row may give.
    EXPECT_LE(health.health, 1) << "more than a full bar is cut off by the first hit";
    if (level == 0) {
      // Level 0 is what a player starts with, so it has no price, and there is no earlier row to
      // compare it with.
      EXPECT_LE(weapon.cost, 0);
      continue;
    }
    const game::WeaponLevel before = manager->weaponUpgrade->findWeeaponLevel(level - 1);
    const game::HealthLevel weaker = manager->healthUpgrade->findHealthLevel(level - 1);
    // A smaller fireRate means faster fire. Each step must cut it by a tenth or more: from 1.0 to
    // at most 0.9, then to at most 0.81.
    EXPECT_LE(weapon.fireRate, before.fireRate * 0.9f) << "level " << level << " fires faster";
    // Damage must grow by a tenth or more at each step: from 10 to at least 11, then to at least
    // 12.1.
    EXPECT_GE(weapon.damage, before.damage * 1.1f) << "level " << level << " hits harder";
    EXPECT_GT(weapon.radius, before.radius) << "level " << level;
    EXPECT_GT(weapon.cost, before.cost);
    EXPECT_GT(health.health, weaker.health);
    EXPECT_GT(health.cost, weaker.cost);
  }
  // Together with the loop, which found a row for each level from 0 to 4, a size of 5 rules out
  // duplicates and rows beyond the last level.
  EXPECT_EQ(weapons.size(), 5u);
  EXPECT_EQ(healths.size(), 5u);
}

}  // namespace
}  // namespace app
