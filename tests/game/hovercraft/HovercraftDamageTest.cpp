/*
 * Damages the hovercraft in two ways: tests call Hit directly after writing a starting health, or
 * let physics carry the hull into walls, soldiers and plain boxes. InitHovercraft leaves the
 * control switched off, so a test that uses it alone has to set the body's velocity by hand, while
 * StartDriving makes the hull move by itself. Where a table of cases runs, the rows share one
 * hovercraft and each row first puts back the state it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/Enemy.h"
#include "tests/game/hovercraft/HovercraftTest.h"

namespace game::test {
namespace {

using fw::Vector3;

class HovercraftDamageTest : public HovercraftTest {};

TEST_F(HovercraftDamageTest, AHitKeepsHealthWithinZeroAndOneAndShowsIt) {
  struct Case {
    const char* name;
    float start;
    float damage;
    float health;
    const char* text;
    bool smoke;
  };
  // 0.625 - 0.5 and 0.5 - 0.125 are exact in binary, so 12.5% and 37.5% are true ties: one goes
  // down to 12, the other up to 38. Smoke needs less than half, not half itself. The last two rows
  // follow smoking ones, so they also show that the smoke stops once health is back up.
  const Case cases[] = {
      {"a quarter off a full bar", 1, 0.25f, 0.75f, "75%", false},
      {"exactly half left: no smoke yet", 1, 0.5f, 0.5f, "50%", false},
      {"below half", 0.625f, 0.5f, 0.125f, "12%", true},
      {"halves round to even", 0.5f, 0.125f, 0.375f, "38%", true},
      {"a start above 1 is cut by the first hit", 1.5f, 0.2f, 1, "100%", false},
      {"negative damage cannot overfill", 0.9f, -0.5f, 1, "100%", false},
  };
  InitHovercraft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hovercraft().health = c.start;
    // Hidden again before each hit, so the check below proves that this hit showed the bar.
    rig.healthBar->object().SetActive(false);
    hovercraft().Hit(c.damage);
    EXPECT_FLOAT_EQ(hovercraft().health, c.health);
    EXPECT_FLOAT_EQ(rig.healthBar->value(), c.health);
    EXPECT_EQ(rig.healthProgress->text, c.text);
    EXPECT_EQ(rig.smokeFx->isPlaying(), c.smoke);
    EXPECT_TRUE(rig.healthBar->object().activeSelf()) << "shown after a hit it survives";
    EXPECT_FALSE(hovercraft().destroyed);
  }
}

TEST_F(HovercraftDamageTest, AfterTheSwitchOffHitsChangeNothingAndTheBodyIsLeftAsItWas) {
  StartDriving();
  Run(0.2);
  hovercraft().DisableHovercraft();
  EXPECT_TRUE(hovercraft().destroyed);
  EXPECT_FALSE(hovercraft().enabled());
  EXPECT_FALSE(rig.healthBar->object().activeSelf());
  // No gravity and frozen rotation are what the rig starts with; a fatal hit changes both, a
  // switch-off must not.
  EXPECT_FALSE(rig.body->useGravity);
  EXPECT_EQ(rig.body->constraints, fw::Constraints::FreezeRotation);
  EXPECT_FALSE(rig.explosionFx->isPlaying());
  hovercraft().Hit(0.5f);
  EXPECT_FLOAT_EQ(hovercraft().health, 1);
  EXPECT_EQ(rig.healthProgress->text, "");
}

TEST_F(HovercraftDamageTest, RammingAnObstacleBouncesTheHovercraftAwayFromIt) {
  struct Case {
    const char* name;
    float yaw;
    Vector3 toward;  // where the obstacle is
  };
  const Case cases[] = {{"ahead on +Z", 0, {0, 0, 1}}, {"ahead on -X", 270, {-1, 0, 0}}};
  AddGround(scene());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::SceneObject& wall = scene().CreateObject("wall");
    wall.SetTag("Obstacle");
    // The wall turns with the hull's yaw, so its 6-unit side faces the hull and only its 0.5
    // thickness lies along the approach.
    wall.node().SetPosition(c.toward * 3 + Vector3(0, 1, 0));
    wall.node().SetRotation(fw::Quaternion::Euler(0, c.yaw, 0));
    wall.AddComponent<fw::BoxCollider>().size = {6, 2, 0.5f};
    rig.node().SetPositionAndRotation({0, kHullHeight, 0}, fw::Quaternion::Euler(0, c.yaw, 0));
    if (!hovercraft().enabled()) StartDriving();
    // Drive into the wall: how close it came, and how far it got from there afterwards.
    float closest = 10;
    float backedOff = 0;
    for (int i = 0; i < 50; ++i) {
      Frame();
      // Distance between the two centres. They touch at 1 + 0.25 = 1.25, half the hull's length
      // plus half the wall's thickness, hence the limit of 1.5 below.
      const float gap = 3 - Vector3::Dot(rig.node().position(), c.toward);
      if (gap < closest) closest = gap;
      // Keeps the largest retreat, so driving back into the wall later does not hide the bounce.
      backedOff = std::max(backedOff, gap - closest);
    }
    EXPECT_LT(closest, 1.5f) << "it reached the wall";
    EXPECT_GT(backedOff, 0.05f) << "and was pushed back from it";
    fw::Destroy(wall);
    Frame();
  }
}

TEST_F(HovercraftDamageTest, RammingASoldierKillsItEvenWhileSwitchedOff) {
  Enemy& soldier = AddTarget<Enemy>(scene(), "soldier", {0, 0.5f, 3}, "Enemy");
  soldier.Init(fw::Color::Red(), 1, 1, 5, {}, 0.05f, 1, 10);
  InitHovercraft();
  hovercraft().DisableHovercraft();
  // 5 units in the second that follows, enough to reach the soldier 3 units ahead; nothing else
  // moves a switched-off hull.
  rig.body->SetVelocity({0, 0, 5});  // coasting on after the win
  Run(1);
  EXPECT_TRUE(soldier.killed());
}

TEST_F(HovercraftDamageTest, UntaggedCollidersAndSoldierTagsWithoutASoldierAreNotRammed) {
  fw::SceneObject& rock = scene().CreateObject("rock");
  rock.node().SetPosition({0, 0.5f, 3});
  rock.AddComponent<fw::BoxCollider>();
  fw::SceneObject& decoy = scene().CreateObject("decoy");
  decoy.SetTag("Enemy");  // tagged, but nothing to kill on it
  decoy.node().SetPosition({3, 0.5f, 0});
  decoy.AddComponent<fw::BoxCollider>();
  InitHovercraft();
  rig.body->SetVelocity({0, 0, 5});
  Run(1);
  EXPECT_GT(rig.body->velocity().z, -1) << "stopped by the rock, no bounce";
  EXPECT_LT(rig.node().position().z, 3) << "and not through it";
  rig.body->SetVelocity({5, 0, 0});
  Run(1);
  EXPECT_TRUE(decoy.activeSelf());
}

}  // namespace
}  // namespace game::test
