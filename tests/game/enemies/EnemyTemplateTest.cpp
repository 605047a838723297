/*
 * Loads the enemy templates by name through the engine's assets and checks that their fields and
 * references arrive filled in. It then puts clones into a running level, since a template can load
 * correctly and still fail once it is copied. The soldier is cloned by a SquadFormation, the
 * hovercraft directly by the scene, and both must then aim and fire by themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyBullet.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

class EnemyTemplateTest : public EnemyLevel {
 protected:
  // Returns the template's own root, not a clone. A failed load is reported with the loader's
  // message through EXPECT, because ASSERT macros work only in functions that return void.
  fw::SceneObject& Template(const std::string& name) {
    std::string error;
    fw::SceneObject* root = engine->assets().LoadTemplate(name, &error);
    EXPECT_NE(root, nullptr) << error;
    return *root;
  }
};

TEST_F(EnemyTemplateTest, ASoldierTemplateLoadsEveryDesignerField) {
  fw::SceneObject& soldier = Template("Soldier");
  const Enemy& enemy = *soldier.GetComponent<Enemy>();
  EXPECT_EQ(enemy.animator.Get(), soldier.GetComponent<fw::Animator>());
  EXPECT_EQ(enemy.deathColor, fw::Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(&enemy.skin->object(), &soldier.node().child(0).object());
  EXPECT_EQ(enemy.gun->name(), "Gun");
  EXPECT_EQ(enemy.head->object().name(), "Head");
  EXPECT_EQ(enemy.gunEndpoint->object().name(), "Muzzle");
  EXPECT_FLOAT_EQ(enemy.fireRate, 0.5f);
  EXPECT_EQ(enemy.canvas->object().name(), "CashCanvas");
  EXPECT_EQ(enemy.cashText->object().name(), "CashText");
}

TEST_F(EnemyTemplateTest, ASquadOfTheLoadedSoldierFightsAndDies) {
  AddGround("Ground", 0);
  SquadFormation& squad = AddSquad("Squad", {0, 2, 20});
  // Makes the squad clone the loaded soldier instead of the one AddSquad gave it, so this must
  // come before AddEnemies.
  SetReference(squad, "enemyTemplate", Template("Soldier"));
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  squad.AddEnemies(MakeWave(squad, 2, 0.5f), counter.Callback());
  Enemy& soldier = SoldierOf(squad, 0);
  EXPECT_EQ(soldier.cashText->text, "$15");
  // If the clone kept the template's reference, its shots would start from the template's muzzle
  // instead of its own.
  EXPECT_NE(soldier.gunEndpoint.Get(), Template("Soldier").GetComponent<Enemy>()->gunEndpoint.Get())
      << "references remapped onto the clone";

  squad.LookAtHovercraft(hovercraft().node(), true);
  const size_t stock = GameManager::BulletsPool().stockCount();
  // With a fire rate of 0.5 s each soldier fires once by 0.6 s, and a second shot would be due
  // only after about 1 s. Two soldiers therefore take exactly two bullets from the pool.
  Advance(0.6);
  EXPECT_EQ(GameManager::BulletsPool().stockCount(), stock - 2) << "both fired once";
  soldier.Hit(0, true);
  // The kill is counted inside Hit, but the animator needs a frame to enter its Death state.
  Frame();
  EXPECT_TRUE(soldier.animator->IsInState("Death"));
  EXPECT_EQ(counter.kills, 1);
}

TEST_F(EnemyTemplateTest, AnEnemyHovercraftTemplateLoadsAndComesAlive) {
  fw::SceneObject& clone =
      engine.scene().Instantiate(Template("HoverEnemy"), {40, 0, 0}, fw::Quaternion::Identity());
  const HoverEnemy& enemy = *clone.GetComponent<HoverEnemy>();
  EXPECT_EQ(enemy.cash, 60);
  EXPECT_FLOAT_EQ(enemy.damage, 0.25f);
  EXPECT_FLOAT_EQ(enemy.radiusFactor, 12.0f);
  EXPECT_EQ(enemy.hoverCraftLayer, fw::LayerMask::Of(kHovercraftLayer));
  EXPECT_FLOAT_EQ(enemy.fireRate, 1.2f);
  EXPECT_FLOAT_EQ(enemy.missileSpeed, 10.0f);
  EXPECT_TRUE(enemy.rotateOnDemolish);
  ASSERT_TRUE(enemy.plasma);
  EXPECT_EQ(enemy.plasma->bodyTemplate->name(), "Missile");
  EXPECT_EQ(enemy.hoverBullet->name(), "HoverBullet");
  // This check and the cashText one below compare with the clone's own parts, so they also prove
  // that references were remapped.
  EXPECT_EQ(enemy.waypointFollower.Get(), clone.GetComponent<fw::WaypointFollower>());
  EXPECT_EQ(enemy.skin->color(), fw::Color::Blue()) << "coloured at creation";
  EXPECT_EQ(enemy.barrel->object().name(), "Turret");
  EXPECT_EQ(&enemy.cashText->node(), clone.node().Find("Popup/Panel/CashText"));

  MoveHovercraft({40, 0.5f, 8});
  // The first shot is due after 1.2 s in range and the next after about 2.4 s, so 1.3 s allows
  // exactly one bullet.
  Advance(1.3);
  EXPECT_EQ(CountNamed("HoverBullet"), 1u) << "its first shot";
}

}  // namespace
}  // namespace game::test
