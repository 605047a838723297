/*
 * Checks which way the pilot pushes the stick for enemies placed in code. The fixture hangs
 * soldiers under a squad locator and lists tanks as the manager's obstacles, and Collect reads
 * them through the manager. Steer collects afresh, moves the clock on and turns the deflection
 * into a heading, which the tests compare with an angle worked out from the positions. The enemy
 * list, the steering and the clock last for a whole test, so its calls to Steer follow on from one
 * another.
 */
#include "app/core/PilotSteering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/Tank.h"
#include "tests/support/TestEngine.h"

namespace app {
namespace {

using fw::Vector2;
using fw::Vector3;

// The stick's direction as a heading in degrees (0 up the screen, 90 right), -180..180.
float StickHeading(Vector2 stick) {
  // x comes first, the reverse of the usual atan2(y, x), so that 0 is up and angles grow
  // clockwise: a stick of (1, 0) gives atan2(1, 0) = 90.
  return std::atan2(stick.x, stick.y) * fw::mathf::kRad2Deg;
}

// A level's enemies built in code: soldiers under one squad locator and vehicles, listed on an
// enemy manager the way its set-up leaves them.
class PilotSteeringTest : public ::testing::Test {
 protected:
  PilotSteeringTest() {
    locator = &engine.scene().CreateObject("Squad");
    manager = &engine.scene().CreateObject("EnemyManager").AddComponent<game::EnemyManager>();
    game::Wave wave;
    // The wave refers to the locator's node, so the locator has to exist first; soldiers added
    // later hang under that same node.
    wave.waveLocator = &locator->node();
    manager->waves.push_back(wave);
  }

  game::Enemy& AddSoldier(const Vector3& position) {
    fw::SceneObject& soldier = engine.scene().CreateObject("Soldier", &locator->node());
    soldier.node().SetPosition(position);
    return soldier.AddComponent<game::Enemy>();
  }
  game::Tank& AddTank(const Vector3& position) {
    fw::SceneObject& tank = engine.scene().CreateObject("Tank");
    tank.node().SetPosition(position);
    // A tank has no place under the locator; this list is what ties it to the manager.
    manager->obstacles.emplace_back(&tank);
    return tank.AddComponent<game::Tank>();
  }
  // The stick's heading for a hovercraft at `position` heading `forward`.
  float Steer(const Vector3& position, const Vector3& forward = Vector3::Forward(),
              float cameraYaw = 0) {
    // Collected on each call, so enemies added or destroyed since the last one are taken into
    // account.
    enemies.Collect(*manager);
    now += 1;  // a fresh look every time
    return StickHeading(steering.Deflection(position, forward, cameraYaw, enemies, now));
  }

  // Declared first and so destroyed last: locator and manager point into its scene.
  fw::test::TestEngine engine;
  fw::SceneObject* locator = nullptr;
  game::EnemyManager* manager = nullptr;
  LevelEnemies enemies;
  PilotDice dice{7};
  // Built from dice, which must stay declared above it because members are initialized in order.
  PilotSteering steering{dice};
  double now = 0;
};

// The pilot's thumb is never more than a few degrees off.
constexpr float kWobble = 10;

TEST_F(PilotSteeringTest, HeadsForTheNearestEnemyPreferringOneAhead) {
  // This soldier is 14.1 away at heading 45, the other 30 away at -90.
  AddSoldier({10, 0, 10});
  AddSoldier({-30, 0, 0});
  EXPECT_NEAR(Steer({0, 0, 0}), 45, kWobble) << "the nearer one, ahead on the right";

  // 12 away against 14.1, but straight behind a hovercraft that faces forward.
  AddSoldier({0, 0, -12});
  EXPECT_NEAR(Steer({0, 0, 0}), 45, kWobble) << "a slightly nearer one behind waits its turn";
  // The absolute value is needed because 180 and -180 are the same heading and the wobble can land
  // on either side.
  EXPECT_NEAR(std::abs(Steer({0, 0, 0}, Vector3::Back())), 180, kWobble)
      << "until the hovercraft faces it";
}

TEST_F(PilotSteeringTest, TheStickIsReadAgainstTheCamerasHeading) {
  AddSoldier({0, 0, 20});
  EXPECT_NEAR(Steer({0, 0, 0}, Vector3::Forward(), 0), 0, kWobble);
  // The enemy's world heading is 0, and taking off the camera's 90 gives -90 on the stick.
  EXPECT_NEAR(Steer({0, 0, 0}, Vector3::Forward(), 90), -90, kWobble)
      << "with the camera looking east, north is to the stick's left";
}

TEST_F(PilotSteeringTest, SkipsTheDeadAndAnyVehicleThatIsDestroyed) {
  game::Enemy& near = AddSoldier({0, 0, 5});
  AddSoldier({20, 0, 0});
  near.Hit(0, true);
  EXPECT_NEAR(Steer({0, 0, 0}), 90, kWobble);

  game::Tank& tank = AddTank({-12, 0, 0});
  // So little health is left that the one hit below wrecks the tank.
  tank.health = 0.1f;
  EXPECT_NEAR(Steer({0, 0, 0}), -90, kWobble) << "the tank is nearer";
  tank.Hit(Vector3::Forward());
  // With the tank at 12 out of the running, the soldier 20 to the east is the target again.
  EXPECT_NEAR(Steer({0, 0, 0}), 90, kWobble) << "its wreck is not";
}

TEST_F(PilotSteeringTest, KillsAreCountedOnceWhetherDeadDestroyedOrGone) {
  game::Enemy& first = AddSoldier({0, 0, 5});
  game::Enemy& second = AddSoldier({20, 0, 0});
  AddSoldier({-20, 0, 0});
  game::Tank& tank = AddTank({-12, 0, 0});
  enemies.Collect(*manager);
  EXPECT_EQ(enemies.Killed(), 0u);
  first.Hit(0, true);
  EXPECT_EQ(enemies.Killed(), 1u);
  EXPECT_EQ(enemies.Killed(), 1u) << "counted again, the same";
  tank.health = 0.1f;
  tank.Hit(Vector3::Forward());
  // Destroyed without collecting again, so the list still has an entry for a soldier that no
  // longer exists.
  engine.scene().DestroyImmediate(second.object());
  EXPECT_EQ(enemies.Killed(), 3u) << "a wreck and a soldier gone count too";
  // Of the four first collected, the dead soldier and the wreck are still found, and the destroyed
  // one drops out, which takes the count from 3 to 2.
  enemies.Collect(*manager);
  EXPECT_EQ(enemies.Killed(), 2u) << "collected afresh: the gone soldier is no longer listed";
}

TEST_F(PilotSteeringTest, SwingsAwayBeforeRammingAVehicleAndComesBackForAnotherRun) {
  AddTank({0, 0, 20});
  EXPECT_NEAR(Steer({0, 0, 0}), 0, kWobble) << "a run straight at it from afar";
  // The four positions are 20, 6, 12 and 22 units from the tank, in the order one pass would take
  // them.
  EXPECT_GT(std::abs(Steer({0, 0, 14})), 90 - kWobble) << "close: away to one side";
  EXPECT_GT(std::abs(Steer({0, 0, 8})), 90 - kWobble) << "and on, until out of range again";
  EXPECT_NEAR(Steer({0, 0, -2}), 0, kWobble) << "then in again";
}

TEST_F(PilotSteeringTest, TurnsBackFromTheEdgeOfTheMap) {
  // Seen from x = 88 it lies 7 units further east, so only the map's edge can explain a turn to
  // the west.
  AddSoldier({95, 0, 0});  // out beyond where the pilot goes
  EXPECT_NEAR(Steer({88, 0, 0}, Vector3::Right()), -90, kWobble)
      << "back west toward the middle, not on east to the enemy";
  EXPECT_NEAR(Steer({30, 0, 0}, Vector3::Right()), 90, kWobble) << "well inside, it goes for it";
}

}  // namespace
}  // namespace app
