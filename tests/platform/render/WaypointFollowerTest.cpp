#include <gtest/gtest.h>

#include "platform/render/WaypointFollower.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// A patrol round a 10 x 10 square at 5 units per second, in frames of 0.1 s.
class WaypointTest : public ::testing::Test {
 protected:
  WaypointTest()
      : vehicle(engine.scene().CreateObject("HoverEnemy")),
        follower(vehicle.AddComponent<WaypointFollower>()) {
    follower.waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    follower.speed = 5;
  }
  void Run(double seconds) { engine.Advance(seconds, 0.1); }
  Vector3 where() const { return vehicle.node().position(); }

  TestEngine engine;
  SceneObject& vehicle;
  WaypointFollower& follower;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(WaypointTest, MovesOnlyWhileEnabled) {
  Run(1.0);
  ExpectNear(where(), {5, 0, 0});
  follower.SetEnabled(false);
  Run(2.0);
  ExpectNear(where(), {5, 0, 0});
  follower.SetEnabled(true);
  Run(1.0);
  ExpectNear(where(), {10, 0, 0});
  EXPECT_EQ(follower.targetIndex(), 2u);
}

TEST_F(WaypointTest, CarriesLeftoverDistanceRoundCornersAndLoops) {
  Run(3.0);  // 15 units: round the first corner and 5 along the second side
  ExpectNear(where(), {10, 0, 5});
  Run(6.0);  // 30 more: the rest of the square and on past the start
  ExpectNear(where(), {5, 0, 0});
  EXPECT_FALSE(follower.finished());
}

TEST_F(WaypointTest, WithoutLoopStopsAtTheLastWaypoint) {
  follower.loop = false;
  vehicle.node().SetPosition({0, 0, -5});  // first heads for waypoint 0
  Run(10.0);
  ExpectNear(where(), {0, 0, 10});
  EXPECT_TRUE(follower.finished());
  follower.Restart();
  Run(1.0);
  ExpectNear(where(), {0, 0, 5});  // heading back to waypoint 0
}

TEST_F(WaypointTest, FacesAlongItsPathWhenAsked) {
  follower.faceMovement = true;
  Run(1.0);
  EXPECT_EQ(vehicle.node().forward(), Vector3(1, 0, 0));
  Run(2.0);
  EXPECT_EQ(vehicle.node().forward(), Vector3(0, 0, 1));
  follower.turnSpeed = 90;  // a quarter turn takes a second
  Run(1.5);                 // the third corner, then half a second turning toward -X
  EXPECT_NEAR(Vector3::Angle(vehicle.node().forward(), Vector3(0, 0, 1)), 45.0f, 1.0f);
}

}  // namespace
}  // namespace fw::test
