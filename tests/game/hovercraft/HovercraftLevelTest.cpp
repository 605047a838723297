/*
 * Plays whole levels, from the menu's first tap to a win or a loss, and checks what the player and
 * the services are left with: status, panel title, saved progress and the last analytics event.
 * Each test loads a rigged level first, then calls StartFromMenu, because PlayUntilTheEnd runs no
 * frame before the level has started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyManager.h"
#include "platform/analytics.h"
#include "tests/game/hovercraft/HovercraftLevel.h"

namespace game::test {
namespace {

using ::testing::HasSubstr;
using Status = GameManager::Status;

class HovercraftLevelTest : public HovercraftLevel {
 protected:
  /// The menu's first tap starts the level.
  void StartFromMenu() {
    Frame();
    Tap({540, 960});
    ASSERT_EQ(GameManager::status(), Status::STARTED);
  }
  // Needs at least one event to have been logged.
  std::string LastEvent() { return engine->analytics().events().back().name; }
};

TEST_F(HovercraftLevelTest, AFatalHitExplodesTheHovercraftOnceAndLosesTheLevel) {
  LoadRiggedLevel();
  StartFromMenu();
  Advance(0.5);
  hovercraft().health = 0.2f;
  // 0.2 - 0.5 is below zero, so health has to stop at 0 and the text at 0%.
  hovercraft().Hit(0.5f);
  EXPECT_FLOAT_EQ(hovercraft().health, 0);
  EXPECT_EQ(rig.healthProgress->text, "0%");
  EXPECT_TRUE(rig.smokeFx->isPlaying());
  EXPECT_TRUE(rig.explosionFx->isPlaying());
  EXPECT_TRUE(hovercraft().destroyed);
  EXPECT_FALSE(hovercraft().enabled());
  EXPECT_FALSE(hovercraft().scanCor);
  EXPECT_FALSE(rig.healthBar->object().activeSelf());
  EXPECT_TRUE(rig.body->useGravity);
  EXPECT_EQ(rig.body->constraints, fw::Constraints::None);
  // Taken before the next frame, whose physics step is the first to move the exploded hull.
  const float height = rig.node().position().y;
  Frame();
  EXPECT_GT(rig.body->velocity().y, 1) << "thrown up";
  EXPECT_GT(rig.node().position().y, height);

  // Stopped by hand, so a second explosion would show as playing again.
  rig.explosionFx->Stop(true, true);
  hovercraft().Hit(0.5f);
  EXPECT_FALSE(rig.explosionFx->isPlaying()) << "destroyed once";
  // With the frame above, just under three seconds since the fatal hit; the next 0.3 s cross that
  // mark.
  Advance(2.8);
  EXPECT_EQ(GameManager::status(), Status::STARTED) << "lost three seconds later";
  Advance(0.3);
  EXPECT_EQ(GameManager::status(), Status::FAILED);
  EXPECT_EQ(TextOf("Title"), "MISSION FAILED");
}

TEST_F(HovercraftLevelTest, ShootingTheSquadDownWinsTheLevel) {
  LoadRiggedLevel([this](fw::Scene& level) { AddSquad(level, {0, 0, 9}, 3, 0.2f); });
  EnemyManager& enemies = Get<EnemyManager>("EnemyManager");
  StartFromMenu();
  PlayUntilTheEnd(20);

  EXPECT_EQ(GameManager::status(), Status::COMPLETED);
  // 3 x 15 cash from the wave set up in AddSquad.
  EXPECT_EQ(enemies.totalCashCollected, 45) << "three soldiers";
  // The rig gives the barrel no children, so any found here were added during play.
  EXPECT_GT(rig.barrel0->childCount(), 0u) << "the gun fired at them";
  EXPECT_GT(hovercraft().health, 0);
  EXPECT_TRUE(hovercraft().destroyed) << "switched off after the win";
  EXPECT_FALSE(hovercraft().enabled());
  EXPECT_FALSE(hovercraft().scanCor);
  // The same panel serves both outcomes; the title tells them apart.
  EXPECT_TRUE(Object("LevelFailedPanel").activeSelf());
  EXPECT_EQ(TextOf("Title"), "MISSION COMPLETED");
  EXPECT_THAT(SavedText(), HasSubstr(R"({"level":1,)"));
  EXPECT_EQ(LastEvent(), "level_completed");
}

TEST_F(HovercraftLevelTest, ATanksMissilesDestroyingTheHovercraftLoseTheLevel) {
  // Two hits of 0.5 use up a full bar. The tank stands behind a hull that drives away at 5 units
  // per second at most, and its missiles fly at 30, so they catch up.
  LoadRiggedLevel([this](fw::Scene& level) { AddTank(level, {0, 0.75f, -8}, 0.5f); });
  StartFromMenu();
  PlayUntilTheEnd(20);

  EXPECT_EQ(GameManager::status(), Status::FAILED);
  EXPECT_FLOAT_EQ(hovercraft().health, 0);
  EXPECT_EQ(rig.healthProgress->text, "0%");
  EXPECT_TRUE(hovercraft().destroyed);
  EXPECT_TRUE(rig.body->useGravity) << "the wreck fell";
  EXPECT_TRUE(Object("LevelFailedPanel").activeSelf());
  EXPECT_EQ(TextOf("Title"), "MISSION FAILED");
  // The level stays at 0 after a loss, while the win above saves 1.
  EXPECT_THAT(SavedText(), HasSubstr(R"({"level":0,)"));
  EXPECT_EQ(LastEvent(), "level_failed");
  EXPECT_EQ(Get<EnemyManager>("EnemyManager").totalCashCollected, 0);
}

}  // namespace
}  // namespace game::test
