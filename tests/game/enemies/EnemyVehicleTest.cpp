/*
 * Drives tanks and enemy hovercraft through detection, aiming, firing, damage and destruction. A
 * hit direction decides where the wreck is thrown, while the hovercraft's position decides whether
 * a vehicle aims and fires. Missiles and bullets are recognised by their object names in the
 * scene. Many checks depend on exact times, such as the fire rate of 2.5 s and a wreck's three
 * seconds, so the frames run before each check matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyBullet.h"
#include "game/enemies/HoverEnemy.h"
#include "game/enemies/Tank.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

class EnemyVehicleTest : public EnemyLevel {
 protected:
  // Parks the hovercraft far out of range, so that nothing is detected until a test moves it
  // closer.
  void SetUp() override {
    EnemyLevel::SetUp();
    MoveHovercraft({0, 0, -100});
  }
  /// Runs frames until the scene holds more objects named `name` than now; the game time it
  /// took, or `limit` when none came.
  float SecondsUntilMore(const std::string& name, float limit) {
    // Compares with the count at the start, so objects already in flight don't end the wait. Time
    // moves in whole frames, so after a timeout the result can lie slightly past the limit.
    const size_t before = CountNamed(name);
    const float from = fw::Time::time();
    while (CountNamed(name) == before && fw::Time::time() - from < limit) Frame();
    return fw::Time::time() - from;
  }
};

TEST_F(EnemyVehicleTest, HitsStepTheHealthDownAndTheLastOneDestroysOnce) {
  struct Case {
    const char* what;
    float health;
    std::vector<float> steps;
  };
  // A hit takes 0.3 and the result is kept between 0 and 1. From 1 the fourth hit would give -0.2
  // and gives 0. From 5 the first hit would give 4.7 and gives 1, so that tank takes five hits.
  const Case cases[] = {
      {"full health takes four hits", 1.0f, {0.7f, 0.4f, 0.1f, 0.0f}},
      {"a quarter goes with the first", 0.25f, {0.0f}},
      {"above one is clamped by the first hit", 5.0f, {1.0f, 0.7f, 0.4f, 0.1f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tank& tank = AddTank("Tank", {-30, 0, 0});
    tank.health = c.health;
    KillCounter& counter = engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
    tank.onDestroyedEvent.AddListener(counter.Callback());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Checked before every hit, so the tank cannot count as destroyed ahead of its last step.
      EXPECT_FALSE(tank.destroyed()) << i;
      tank.Hit(fw::Vector3::Forward());
      EXPECT_NEAR(tank.health, c.steps[i], 1e-5f) << i;
      EXPECT_NEAR(tank.healthBar->value(), c.steps[i], 1e-5f) << i;
    }
    EXPECT_TRUE(tank.destroyed());
    // A hit on the wreck must not report the kill or pay its cash a second time.
    tank.Hit(fw::Vector3::Forward());
    EXPECT_EQ(counter.kills, 1);
    EXPECT_EQ(counter.cash, 40);
  }
}

TEST_F(EnemyVehicleTest, AWreckExplodesFliesUpAndGoesThreeSecondsLater) {
  Tank& tank = AddTank("Tank", {-30, 0, 0});
  for (int i = 0; i < 4; ++i) tank.Hit(fw::Vector3::Right());
  EXPECT_TRUE(tank.explosionFx->isPlaying());
  EXPECT_TRUE(tank.smoke->isPlaying());
  EXPECT_FALSE(tank.healthBar->object().activeSelf());
  fw::PhysicsBody* body = tank.object().GetComponent<fw::PhysicsBody>();
  ASSERT_NE(body, nullptr);
  engine.Step();  // one physics step: the impulses act there
  EXPECT_GT(body->velocity().x, 5.0f) << "thrown along the shot";
  EXPECT_GT(body->velocity().y, 5.0f) << "and upward";
  EXPECT_NEAR(body->angularVelocity().Magnitude(), 0.0f, 1e-3f) << "no spin asked for";

  // A handle, because the tank is gone at the end and the reference can no longer be asked.
  fw::Handle<fw::SceneObject> wreck = &tank.object();
  // 2.9 s and then 0.2 s more put the two checks on either side of the three seconds.
  Advance(2.9);
  EXPECT_TRUE(wreck);
  Advance(0.2);
  EXPECT_FALSE(wreck);
}

TEST_F(EnemyVehicleTest, RotateOnDemolishSpinsTheWreck) {
  Tank& tank = AddTank("Tank", {-30, 0, 0});
  tank.rotateOnDemolish = true;
  // Less than the 0.3 a hit takes, so a single hit destroys the tank.
  tank.health = 0.1f;
  tank.Hit(fw::Vector3::Right());
  engine.Step();
  EXPECT_GT(tank.object().GetComponent<fw::PhysicsBody>()->angularVelocity().Magnitude(), 1.0f);
}

TEST_F(EnemyVehicleTest, ATankWaitsItsFireRateAfterTheFirstDetectionOnly) {
  Tank& tank = AddTank("Tank", {0, 0, 0});
  Advance(1.0);
  EXPECT_EQ(CountNamed("Missile"), 0u);
  MoveHovercraft({0, 0.5f, 8});
  // The first detection sets lastFired to the current time, which makes the tank wait a full fire
  // rate before its first shot.
  Frame();  // detected here
  const float detected = fw::Time::time();
  EXPECT_FLOAT_EQ(tank.lastFired(), detected);
  SecondsUntilMore("Missile", 5);
  EXPECT_GT(fw::Time::time() - detected, 2.5f) << "strictly more than the fire rate";
  EXPECT_LT(fw::Time::time() - detected, 2.5f + 1.5f / 60.0f) << "on the first frame past it";
  EXPECT_EQ(CountNamed("Flare"), 1u);

  // The hovercraft is at height 0.5, so the point aimed at lies at height 0.
  const fw::Vector3 aim = fw::Vector3(0, 0, 8) - tank.barrel->position();
  EXPECT_NEAR(fw::Vector3::Angle(tank.barrel->forward(), aim), 0, 0.5f)
      << "half a unit below the hovercraft's origin";

  // Ten seconds out of range exceed the fire rate. Since only the first detection restarts the
  // wait, the tank is ready when the hovercraft returns.
  MoveHovercraft({0, 0.5f, 100});
  Advance(10);
  // Counted after the long wait, so that missiles which vanished during it don't disturb the
  // comparison.
  const size_t missiles = CountNamed("Missile");
  MoveHovercraft({0, 0.5f, 8});
  Frame();
  EXPECT_EQ(CountNamed("Missile"), missiles + 1) << "back after the wait: fires at once";
}

TEST_F(EnemyVehicleTest, AMissileIsPushedTowardTheHovercraftOverOneStep) {
  AddTank("Tank", {0, 0, 0});
  MoveHovercraft({0, 0.5f, 8});
  SecondsUntilMore("Missile", 5);
  fw::SceneObject* missile = nullptr;
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() == "Missile") missile = o;
  }
  ASSERT_NE(missile, nullptr);
  // The push takes effect in a physics step, so the missile has its speed only after this frame.
  Frame();
  const fw::Vector3 v = missile->GetComponent<fw::PhysicsBody>()->velocity();
  // A force of 50 on a mass of 1 gives 50 times the length of the step, whereas an impulse would
  // give the full 50 at once.
  EXPECT_NEAR(v.Magnitude(), 50 * fw::Time::fixedDeltaTime(), 0.05f) << "force, not impulse";
  EXPECT_GT(v.z, 0.9f) << "toward the hovercraft";
}

TEST_F(EnemyVehicleTest, ADestroyedTankNeitherTurnsNorFires) {
  Tank& tank = AddTank("Tank", {0, 0, 0});
  MoveHovercraft({0, 0.5f, 8});
  Frame();
  tank.health = 0.1f;
  tank.Hit(fw::Vector3::Forward());
  // Holds the wreck still, as the explosion would otherwise turn the barrel with it and hide
  // whether the tank still aims.
  tank.object().GetComponent<fw::PhysicsBody>()->SetKinematic(true);
  const fw::Quaternion aimed = tank.barrel->rotation();
  MoveHovercraft({8, 0.5f, 0});
  // 170 frames are about 2.83 s: past the 2.5 s at which a live tank would fire, and short of the
  // three seconds after which the wreck and its barrel are gone.
  for (int i = 0; i < 170; ++i) {
    Frame();
    ASSERT_EQ(CountNamed("Missile"), 0u) << i;
    EXPECT_EQ(tank.barrel->rotation(), aimed) << i;
  }
}

TEST_F(EnemyVehicleTest, AnEnemyHovercraftStopsWhileTheHovercraftIsNearAndPatrolsAgain) {
  HoverEnemy& enemy = AddHoverEnemy("Hover", {0, 0, 0});
  Advance(1.0);
  const float patrolled = enemy.node().position().x;
  EXPECT_NEAR(patrolled, 2.0f, 0.1f) << "two units per second toward its waypoint";

  // Placed level with the enemy on the X axis, so that facing the hovercraft means facing +Z, a
  // quarter turn from its patrol direction.
  MoveHovercraft({patrolled, 0.5f, 8});
  Frame();
  EXPECT_FALSE(enemy.waypointFollower->enabled()) << "stops on the frame it detects";
  const fw::Vector3 stopped = enemy.node().position();
  Advance(1.0);
  EXPECT_EQ(enemy.node().position(), stopped);
  EXPECT_NEAR(fw::Vector3::Angle(enemy.node().forward(), fw::Vector3::Forward()), 0, 1.0f)
      << "turned toward the hovercraft";

  MoveHovercraft({0, 0.5f, 100});
  Frame();
  EXPECT_TRUE(enemy.waypointFollower->enabled()) << "resumes on the frame it leaves";
  Advance(0.5);
  // At two units per second it covers about one unit in this time; half of that is enough to show
  // that it moves again.
  EXPECT_GT(enemy.node().position().x, stopped.x + 0.5f);
}

TEST_F(EnemyVehicleTest, AnEnemyHovercraftsBulletsDealFivePercent) {
  HoverEnemy& enemy = AddHoverEnemy("Hover", {0, 0, 0});
  // One second between shots, so a second bullet is fired only about when the wait below ends and
  // cannot have landed too.
  enemy.fireRate = 1;
  MoveHovercraft({0, 0.5f, 8});
  SecondsUntilMore("HoverBullet", 3);
  Advance(1.0);
  EXPECT_NEAR(hovercraftControl().health, 0.95f, 1e-5f) << "0.05 whatever the template says";
}

TEST_F(EnemyVehicleTest, TheCashPopupRisesOnceFromTheDestroyingHit) {
  HoverEnemy& enemy = AddHoverEnemy("Hover", {0, 0, 0});
  // The first hit leaves 0.2 and the second destroys, so the popup can be checked between them.
  enemy.health = 0.5f;
  // The popup is two levels above the text. It is the node that rises and that carries the
  // CanvasGroup.
  fw::Node& popup = *enemy.cashText->node().parent()->parent();
  const float startY = popup.position().y;
  enemy.Hit(fw::Vector3::Forward());
  EXPECT_FALSE(enemy.cashText->object().activeSelf()) << "not before the destroying hit";
  enemy.Hit(fw::Vector3::Forward());
  ASSERT_TRUE(enemy.destroyed());
  EXPECT_TRUE(enemy.cashText->object().activeSelf());
  EXPECT_FALSE(enemy.object().GetComponent<fw::WaypointFollower>()->enabled());

  Advance(1.0);
  EXPECT_GT(popup.position().y, startY);
  enemy.Hit(fw::Vector3::Forward());  // on the wreck: no second popup
  // Now 1.4 s after the destroying hit. A popup restarted by the hit at 1.0 s would still be
  // fading, so an alpha of 0 shows that it ran only once.
  Advance(0.4);
  const fw::CanvasGroup& group = *popup.object().GetComponent<fw::CanvasGroup>();
  EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "the first fade ran to its end at 1.3 s";
  EXPECT_FALSE(enemy.waypointFollower->enabled()) << "the wreck does not patrol";
}

}  // namespace
}  // namespace game::test
