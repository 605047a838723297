/*
 * Fills a test level with squads, tanks and hovercraft, lets an EnemyManager set itself up over
 * them, then kills enemies by hand and reads back the results. The manager counts soldiers from
 * its waves together with the tanks it finds, moves the progress bar by the share killed, adds up
 * the cash and completes the level some time after enough have died. Setup runs when the manager's
 * object becomes active, so enemies must be placed before that. Game time moves only when a test
 * advances it, which lets the checks sit just before and just after a deadline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyManager.h"
#include "platform/analytics.h"
#include "platform/engine.h"
#include "tests/game/enemies/EnemyLevel.h"
#include "tests/support/SetFields.h"

namespace game::test {
namespace {

using Status = GameManager::Status;

class EnemyManagerTest : public EnemyLevel {
 protected:
  /// An enemy manager over `waves`, created (and so set up) after everything else is placed.
  EnemyManager& AddManager(std::vector<Wave> waves) {
    // The object stays inactive while the component is added and its fields are filled. Activating
    // it is what runs the manager's setup, so waves and stageProgressBar must be assigned before
    // the last SetActive.
    fw::SceneObject& o = engine.scene().CreateObject("Enemies");
    o.SetActive(false);
    EnemyManager& manager = o.AddComponent<EnemyManager>();
    manager.waves = std::move(waves);
    fw::Slider& slider = engine.scene().CreateObject("StageProgress").AddComponent<fw::Slider>();
    // A value that no kill count used here produces, so a test can tell whether the manager has
    // written to the bar.
    slider.SetValue(0.3f);
    manager.stageProgressBar = &slider;
    o.SetActive(true);
    return manager;
  }
  /// Destroys a tank with four hits.
  static void Destroy(Tank& tank) {
    // Each hit takes 0.3 from a full health of 1, and the fourth takes the remaining 0.1.
    for (int i = 0; i < 4; ++i) tank.Hit(fw::Vector3::Forward());
  }
  size_t LevelsCompleted() {
    size_t n = 0;
    for (const auto& e : engine->analytics().events()) n += e.name == "level_completed" ? 1 : 0;
    return n;
  }
};

TEST_F(EnemyManagerTest, TwentyThreeEnemiesAreWonByTheTwentySecondKillOnce) {
  SquadFormation& eight = AddSquad("Eight", {0, 0, 30});
  SquadFormation& twelve = AddSquad("Twelve", {30, 0, 30});
  Tank& first = AddTank("Tank1", {-30, 0, 0});
  Tank& second = AddTank("Tank2", {-40, 0, 0});
  Tank& third = AddTank("Tank3", {-50, 0, 0});
  EnemyManager& manager = AddManager({MakeWave(eight, 8), MakeWave(twelve, 12)});
  fw::Slider& bar = *manager.stageProgressBar;
  EXPECT_FLOAT_EQ(bar.value(), 0.3f) << "untouched until the first kill";
  EXPECT_EQ(manager.obstacles.size(), 3u);
  ASSERT_EQ(eight.node().childCount(), 8u);
  ASSERT_EQ(twelve.node().childCount(), 12u);

  // No frame runs during these loops, so killed soldiers are still children of their squad and
  // index i keeps naming the next live one.
  for (size_t i = 0; i < 8; ++i) SoldierOf(eight, i).Hit(0, true);
  for (size_t i = 0; i < 12; ++i) SoldierOf(twelve, i).Hit(0, true);
  Destroy(first);
  EXPECT_FLOAT_EQ(bar.value(), 21.0f / 23.0f);
  EXPECT_EQ(manager.totalCashCollected, 20 * 15 + 40);
  // Longer than the three-second delay, so a win wrongly started by the 21st kill would show here.
  Advance(3.5);
  EXPECT_NE(GameManager::status(), Status::COMPLETED) << "21 of 23 is below 95 %";

  Destroy(second);
  EXPECT_FLOAT_EQ(bar.value(), 22.0f / 23.0f);
  // 2.9 s and then 0.2 s more put the two status checks on either side of the three-second delay.
  Advance(2.9);
  EXPECT_NE(GameManager::status(), Status::COMPLETED) << "the win comes three seconds later";
  Advance(0.2);
  EXPECT_EQ(GameManager::status(), Status::COMPLETED);

  // A kill after the win still moves the bar and pays cash, 300 + 120 = 420 in total, but must not
  // report the level as completed again.
  Destroy(third);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  EXPECT_EQ(manager.totalCashCollected, 20 * 15 + 3 * 40);
  Advance(3.5);
  EXPECT_EQ(LevelsCompleted(), 1u);
}

TEST_F(EnemyManagerTest, TheWinningKillFollowsSinglePrecisionShares) {
  struct Case {
    int32_t enemies;
    int32_t winningKill;
  };
  // 19 of 20 and 38 of 40 are exactly 95 %, where rounding decides: 0.95 as a float is slightly
  // smaller than 0.95 as a double, so comparing in mixed precision could demand one more kill.
  // With 10 enemies, 9 kills give only 90 %, so all ten are needed.
  const Case cases[] = {{20, 19}, {10, 10}, {40, 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemies);
    // A fresh level for each case; the COMPLETED status left by the case before would fail the
    // NOT_STARTED check.
    LoadLevel();
    SquadFormation& squad = AddSquad("Squad", {0, 0, 30});
    AddManager({MakeWave(squad, c.enemies)});
    // Stops one short of the winning kill, for example after 18 kills when the 19th wins.
    for (int32_t k = 0; k + 1 < c.winningKill; ++k) SoldierOf(squad, k).Hit(0, true);
    Advance(3.5);
    EXPECT_EQ(GameManager::status(), Status::NOT_STARTED) << "not yet won";
    SoldierOf(squad, 0).Hit(0, true);  // the dead are gone by now
    Advance(3.1);
    EXPECT_EQ(GameManager::status(), Status::COMPLETED);
  }
}

TEST_F(EnemyManagerTest, HitsLandingTogetherCountOneKill) {
  SquadFormation& squad = AddSquad("Squad", {0, 0, 30});
  Tank& tank = AddTank("Tank", {-30, 0, 0});
  EnemyManager& manager = AddManager({MakeWave(squad, 3)});
  Enemy& soldier = SoldierOf(squad, 0);
  // The second hit brings the damage to 1.2, past the health of 1, so the third lands on a soldier
  // already dead. The tank likewise is destroyed by its fourth hit and takes three more. That
  // leaves 2 kills among 3 + 1 enemies.
  soldier.Hit(0.6f, false);
  soldier.Hit(0.6f, false);
  soldier.Hit(0, true);
  for (int i = 0; i < 7; ++i) tank.Hit(fw::Vector3::Forward());
  EXPECT_FLOAT_EQ(manager.stageProgressBar->value(), 2.0f / 4.0f);
  EXPECT_EQ(manager.totalCashCollected, 15 + 40);
  // Gives anything put off to the next frame a chance to count a kill twice.
  Frame();
  EXPECT_FLOAT_EQ(manager.stageProgressBar->value(), 2.0f / 4.0f);
}

TEST_F(EnemyManagerTest, EveryTankGetsAFireIntervalOfTwoToThreeSeconds) {
  std::vector<Tank*> tanks;
  for (int i = 0; i < 6; ++i) {
    tanks.push_back(&AddTank("Tank" + std::to_string(i), {-30.0f - 10.0f * i, 0, 0}));
    // Outside the range from 2 to 3, so the checks below pass only if the manager has replaced it.
    tanks.back()->fireRate = 10;
  }
  HoverEnemy& hover = AddHoverEnemy("Hover", {40, 0, 0});
  hover.fireRate = 0.7f;
  AddManager({});
  for (Tank* tank : tanks) {
    EXPECT_GE(tank->fireRate, 2.0f);
    EXPECT_LE(tank->fireRate, 3.0f);
  }
  EXPECT_FLOAT_EQ(hover.fireRate, 0.7f) << "only tanks";
}

TEST_F(EnemyManagerTest, ObstaclesAndLocatorsWithoutTheirComponentsAreSkipped) {
  fw::SceneObject& rock = engine.scene().CreateObject("Rock");
  // Carries the tag but no Obstacle component, so the manager logs its name and leaves it out of
  // obstacles, where only the tank remains.
  rock.SetTag("Obstacle");
  fw::SceneObject& bare = engine.scene().CreateObject("BareLocator");
  AddTank("Tank", {-30, 0, 0});
  Wave wave;
  wave.capacity = 5;
  // This locator has no SquadFormation, so the wave's five soldiers are never created.
  wave.waveLocator = &bare.node();
  EnemyManager& manager = AddManager({wave});
  EXPECT_EQ(manager.obstacles.size(), 1u);
  EXPECT_THAT(log.lines(), ::testing::Contains(::testing::HasSubstr("\"Rock\"")));
  EXPECT_EQ(bare.node().childCount(), 0u);
}

TEST_F(EnemyManagerTest, LoadsItsWavesFromTheSceneFile) {
  SquadFormation& squad = AddSquad("Squad", {0, 0, 30});
  fw::SceneObject& o = engine.scene().CreateObject("Enemies");
  o.SetActive(false);
  EnemyManager& manager = o.AddComponent<EnemyManager>();
  fw::test::SetFields(manager, R"({"waves": [{"capacity": 2, "accuracy": 0.5,
      "color": [0, 1, 0, 1], "minFireRate": 1, "maxFireRate": 1, "health": 2,
      "bulletDamage": 0.1, "enemySize": 2, "cash": 9}]})");
  // The locator is a scene reference, set here in code because the text above gives only plain
  // values. It must be in place before activation, when the soldiers are created.
  manager.waves[0].waveLocator = &squad.node();
  o.SetActive(true);
  ASSERT_EQ(squad.node().childCount(), 2u);
  Enemy& soldier = SoldierOf(squad, 0);
  EXPECT_EQ(soldier.skin->color(), fw::Color::Green());
  EXPECT_EQ(soldier.cashText->text, "$9");
  // 1.5 leaves the soldier alive with its health of 2, and 0.5 more reaches it exactly. With the
  // usual health of 1 the first hit would already kill.
  soldier.Hit(1.5f, false);
  EXPECT_FALSE(soldier.killed()) << "health 2";
  soldier.Hit(0.5f, false);
  EXPECT_EQ(manager.totalCashCollected, 9);
}

}  // namespace
}  // namespace game::test
