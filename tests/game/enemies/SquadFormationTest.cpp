/*
 * Checks how a SquadFormation creates the soldiers of a wave, spreads them over a spiral and
 * passes the hovercraft on to them. AddEnemies adds the soldiers as children of the locator and
 * then gives every child a place, which a ray cast downward puts on the ground. Where the ray
 * finds no suitable ground, the child stays at the locator. The squad's later calls walk over the
 * same children, so whatever else hangs under the locator matters too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/SquadFormation.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

// Bullet's ray against a wide box lands within a millimetre of its face.
constexpr float kGroundTolerance = 2e-3f;

class SquadFormationTest : public EnemyLevel {
 protected:
  /// The horizontal offset of soldier `index` from `center`.
  static fw::Vector3 Offset(SquadFormation& squad, size_t index, const fw::Vector3& center) {
    // Height is left out because the ground decides it, not the spiral.
    const fw::Vector3 p = squad.node().child(index).position();
    return {p.x - center.x, 0, p.z - center.z};
  }
  /// The angle of a horizontal offset about +Y, from +X toward +Z, in degrees.
  static float AngleOf(const fw::Vector3& offset) {
    // atan2 gives radians between -pi and pi; 57.29578 is 180 / pi.
    return std::atan2(offset.z, offset.x) * 57.29578f;
  }
  // The turn from one angle to the other, between 0 and 360. The added 720 keeps fmod's argument
  // positive: from 137.5 to -85, which is 275 written as atan2 gives it, -222.5 + 720 = 497.5
  // leaves 137.5.
  static float Turn(float from, float to) { return std::fmod(to - from + 720.0f, 360.0f); }
};

TEST_F(SquadFormationTest, TheFirstThreePlacesLieOnTheSpiralOnTheGround) {
  AddGround("Ground", 0);
  const fw::Vector3 center{5, 3, -2};
  SquadFormation& squad = AddSquad("Squad", center);
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  squad.AddEnemies(MakeWave(squad, 3), counter.Callback());

  ASSERT_EQ(squad.node().childCount(), 3u);
  // The square roots of 1, 2 and 3: the distance grows with the root of the place's number,
  // counted from one.
  const float expected[] = {1.0f, 1.41421f, 1.73205f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(Offset(squad, i, center).Magnitude(), expected[i], 1e-4f) << i;
    EXPECT_NEAR(squad.node().child(i).position().y, 0.0f, kGroundTolerance)
        << "dropped onto the ground";
  }
  // The first place is already turned by one full step of 137.5 degrees, and every later one adds
  // the same step.
  EXPECT_NEAR(AngleOf(Offset(squad, 0, center)), 137.5f, 1e-3f);
  EXPECT_NEAR(Turn(AngleOf(Offset(squad, 0, center)), AngleOf(Offset(squad, 1, center))), 137.5f,
              1e-3f);
  EXPECT_NEAR(Turn(AngleOf(Offset(squad, 1, center)), AngleOf(Offset(squad, 2, center))), 137.5f,
              1e-3f);
  // The radius reaches to the outermost soldier, here the third.
  EXPECT_NEAR(squad.GetSquadRadius(), 1.73205f, 1e-4f);
}

TEST_F(SquadFormationTest, ARotatedAndScaledLocatorTurnsAndStretchesTheSpiral) {
  AddGround("Ground", 0);
  const fw::Vector3 center{0, 2, 0};
  SquadFormation& plain = AddSquad("Plain", center);
  // Shares its centre with the plain squad, so the two sets of offsets can be compared directly.
  SquadFormation& turned = AddSquad("Turned", center);
  turned.node().SetRotation(fw::Quaternion::Euler(0, 90, 0));
  turned.node().SetLocalScale({2, 2, 2});
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  plain.AddEnemies(MakeWave(plain, 3), counter.Callback());
  turned.AddEnemies(MakeWave(turned, 3), counter.Callback());

  for (size_t i = 0; i < 3; ++i) {
    // Each plain offset, doubled and then turned by 90 degrees about the vertical, must give the
    // matching place in the other squad. Scale and rotation change only the spread; the soldiers
    // still end up on the ground.
    const fw::Vector3 expected = fw::Quaternion::Euler(0, 90, 0) * (Offset(plain, i, center) * 2);
    const fw::Vector3 got = Offset(turned, i, center);
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << i;
    EXPECT_NEAR(got.z, expected.z, 1e-3f) << i;
    EXPECT_NEAR(turned.node().child(i).position().y, 0.0f, kGroundTolerance) << i;
  }
}

TEST_F(SquadFormationTest, OnlyGroundOnLayerSixPlacesASoldier) {
  struct Case {
    const char* what;
    const char* tag;
    int layer;
  };
  // Each case meets just one of the two conditions, the layer or the tag, so neither is enough
  // alone.
  const Case cases[] = {
      {"water on layer 6", "Water", 6},
      {"ground on another layer", "Ground", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::SceneObject& ground = AddGround("Floor", 0, c.tag, c.layer);
    SquadFormation& squad = AddSquad("Squad", {0, 3, 0});
    KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
    squad.AddEnemies(MakeWave(squad, 2), counter.Callback());
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(squad.node().child(i).position(), fw::Vector3(0, 3, 0)) << "left at the locator";
    }
    // Removed at once so that the next case's rays meet only its own floor.
    engine.scene().DestroyImmediate(ground);
    engine.scene().DestroyImmediate(squad.object());
  }
}

TEST_F(SquadFormationTest, WithNothingBelowSoldiersStayAtTheLocatorFacingMinusZ) {
  SquadFormation& squad = AddSquad("Squad", {4, 3, 4});
  // The soldiers must face -Z in the world, whatever the rotation of their locator.
  squad.node().SetRotation(fw::Quaternion::Euler(0, 30, 0));
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  squad.AddEnemies(MakeWave(squad, 2), counter.Callback());
  for (size_t i = 0; i < 2; ++i) {
    const fw::Node& soldier = squad.node().child(i);
    EXPECT_EQ(soldier.position(), fw::Vector3(4, 3, 4));
    EXPECT_NEAR((soldier.forward() - fw::Vector3::Back()).Magnitude(), 0.0f, 1e-5f);
  }
}

TEST_F(SquadFormationTest, TheDesignersOwnChildrenTakePlacesToo) {
  AddGround("Ground", 0);
  SquadFormation& squad = AddSquad("Squad", {0, 2, 0});
  // Added before AddEnemies, which places every child and not just the soldiers it creates. Even
  // with a capacity of 0 the flag moves to the first place, at distance 1.
  engine.scene().CreateObject("Flag", &squad.node());
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  squad.AddEnemies(MakeWave(squad, 0), counter.Callback());
  ASSERT_EQ(squad.node().childCount(), 1u) << "capacity 0 adds nobody";
  EXPECT_NEAR(Offset(squad, 0, {0, 2, 0}).Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(squad.node().child(0).position().y, 0.0f, kGroundTolerance);
}

TEST_F(SquadFormationTest, SoldiersTakeTheirWavesLooksAndReportToTheCallback) {
  SquadFormation& squad = AddSquad("Squad", {0, 2, 0});
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  Wave wave = MakeWave(squad, 4);
  wave.minFireRate = 1;
  wave.maxFireRate = 2;
  wave.enemySize = 1.5f;
  wave.cash = 7;
  squad.AddEnemies(wave, counter.Callback());
  for (size_t i = 0; i < 4; ++i) {
    Enemy& soldier = SoldierOf(squad, i);
    EXPECT_EQ(soldier.object().CompareTag("Enemy"), true);
    // The size goes to the first child and not to the soldier's root.
    EXPECT_EQ(soldier.node().child(0).localScale(), fw::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(soldier.skin->color(), fw::Color::Red());
    // The fire rate is drawn from the wave's range, so only its limits can be checked.
    EXPECT_GE(soldier.fireRate, 1.0f);
    EXPECT_LE(soldier.fireRate, 2.0f);
    EXPECT_EQ(soldier.cashText->text, "$7");
  }
  // A soldier from the middle of the squad, to show that the callback is not tied to the first or
  // last one.
  SoldierOf(squad, 2).Hit(0, true);
  EXPECT_EQ(counter.kills, 1);
  EXPECT_EQ(counter.cash, 7);
}

TEST_F(SquadFormationTest, TheHovercraftIsHandedToEverySoldierAndTakenBack) {
  SquadFormation& squad = AddSquad("Squad", {0, 2, 10});
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  squad.AddEnemies(MakeWave(squad, 3), counter.Callback());
  // Created after the soldiers, so it comes last and indices 0 to 2 still name them.
  engine.scene().CreateObject("Helper", &squad.node());  // no Enemy: skipped

  squad.LookAtHovercraft(hovercraft().node(), true);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(SoldierOf(squad, i).hoverCraft(), &hovercraft().node());
  // The same call with false empties each soldier's hovercraft handle, which is what stops its
  // turning and firing.
  squad.LookAtHovercraft(hovercraft().node(), false);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(SoldierOf(squad, i).hoverCraft());
}

}  // namespace
}  // namespace game::test
