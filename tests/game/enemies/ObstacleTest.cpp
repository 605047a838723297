/*
 * Tests what every obstacle shares: the distance to the hovercraft and the event that reports its
 * destruction together with the cash it pays. Each listener is a function paired with the
 * component that owns it, and the event uses the owner to decide whether the function may still be
 * called. Most tests invoke the event directly, because a plain obstacle does nothing when it is
 * hit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/Obstacle.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;

class ObstacleTest : public EnemyLevel {
 protected:
  Obstacle& AddObstacle(const fw::Vector3& position) {
    fw::SceneObject& o = engine.scene().CreateObject("Crate");
    o.node().SetPosition(position);
    return o.AddComponent<Obstacle>();
  }
};

// The offset of 3 and 4 on the ground gives 5. The second point differs only in height, which
// shows that height counts too.
TEST_F(ObstacleTest, MeasuresTheStraightLineDistanceToTheHovercraft) {
  Obstacle& obstacle = AddObstacle({3, 0, 4});
  EXPECT_FLOAT_EQ(obstacle.DistanceFromHovercraft({0, 0, 0}), 5.0f);
  EXPECT_FLOAT_EQ(obstacle.DistanceFromHovercraft({3, 2, 4}), 2.0f);
}

TEST_F(ObstacleTest, TheDestroyedEventCallsEveryListenerInOrderWithTheSameCash) {
  Obstacle& obstacle = AddObstacle({});
  fw::SceneObject& listeners = engine.scene().CreateObject("Listeners");
  // Only its lifetime matters here: as long as it exists, both functions may be called.
  KillCounter& owner = listeners.AddComponent<KillCounter>();
  std::vector<std::string> calls;
  obstacle.onDestroyedEvent.AddListener(
      {&owner, [&calls](int32_t cash) { calls.push_back("first " + std::to_string(cash)); }});
  obstacle.onDestroyedEvent.AddListener(
      {&owner, [&calls](int32_t cash) { calls.push_back("second " + std::to_string(cash)); }});
  obstacle.onDestroyedEvent.Invoke(25);
  EXPECT_THAT(calls, ElementsAre("first 25", "second 25"));
}

TEST_F(ObstacleTest, AListenerGoesQuietOnceItsOwnerIsDestroyed) {
  Obstacle& obstacle = AddObstacle({});
  fw::SceneObject& gone = engine.scene().CreateObject("Gone");
  KillCounter& stayingCounter = engine.scene().CreateObject("Stays").AddComponent<KillCounter>();
  int goneCalls = 0;
  obstacle.onDestroyedEvent.AddListener(
      {&gone.AddComponent<KillCounter>(), [&goneCalls](int32_t) { ++goneCalls; }});
  obstacle.onDestroyedEvent.AddListener(stayingCounter.Callback());
  // Destroyed at once rather than at the end of a frame, so the owner is already gone when the
  // event is invoked.
  engine.scene().DestroyImmediate(gone);

  obstacle.onDestroyedEvent.Invoke(10);
  EXPECT_EQ(goneCalls, 0);
  EXPECT_EQ(stayingCounter.kills, 1);
  // The listener without a living owner has been dropped from the list, not merely passed over.
  EXPECT_EQ(obstacle.onDestroyedEvent.listenerCount(), 1u);
}

TEST_F(ObstacleTest, AListenerWithoutAnOwnerIsRefused) {
  Obstacle& obstacle = AddObstacle({});
  int calls = 0;
  // With no owner there is nothing to tell when the listener should go quiet, so it is never
  // called.
  obstacle.onDestroyedEvent.AddListener({nullptr, [&calls](int32_t) { ++calls; }});
  obstacle.onDestroyedEvent.Invoke(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(ObstacleTest, APlainObstacleIgnoresHits) {
  Obstacle& obstacle = AddObstacle({1, 2, 3});
  obstacle.cash = 30;
  KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
  obstacle.onDestroyedEvent.AddListener(counter.Callback());
  obstacle.Hit(fw::Vector3::Forward());
  // A destruction put off to the end of the frame would show after this.
  Frame();
  EXPECT_EQ(counter.kills, 0);
  EXPECT_EQ(obstacle.cash, 30);
  EXPECT_EQ(obstacle.node().position(), fw::Vector3(1, 2, 3));
  EXPECT_FALSE(obstacle.object().destroyed());
}

}  // namespace
}  // namespace game::test
