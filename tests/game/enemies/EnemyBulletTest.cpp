/*
 * Checks how long enemy bullets live, what they damage and how they leave the scene. Pooled
 * bullets are taken, launched and polled frame by frame until they are inactive under the pool's
 * node again, after 1.5 s or on impact. Cloned bullets have no pool to go back to, so they are
 * destroyed instead, after 2 s or on impact, and a handle shows when they are gone. Shots meant to
 * hit fly at the hovercraft's height along Z, and shots meant to miss fly at y = 5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyBullet.h"
#include "game/flow/GameManager.h"
#include "game/services/DefaultObjectPool.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

class EnemyBulletTest : public EnemyLevel {
 protected:
  // With its centre at y = 0.5, the hovercraft's 2 x 1 x 3 box has its front face at z = 1.5, in
  // the path of shots fired level from y = 0.5.
  void SetUp() override {
    EnemyLevel::SetUp();
    MoveHovercraft({0, 0.5f, 0});
  }

  /// Fires a pooled bullet from `from` toward `to` the way a soldier does.
  fw::SceneObject& FirePooled(const fw::Vector3& from, const fw::Vector3& to) {
    fw::SceneObject* bullet = GameManager::BulletsPool().Take();
    EXPECT_NE(bullet, nullptr);
    return Launch(*bullet, from, to);
  }
  // The order matters: LookAt needs the final position, and the impulse needs the final direction.
  // The body must stop being kinematic before the impulse, because a kinematic body ignores
  // forces, and its velocity is cleared so that an earlier flight adds nothing.
  static fw::SceneObject& Launch(fw::SceneObject& bullet, const fw::Vector3& from,
                                 const fw::Vector3& to) {
    bullet.node().SetParent(nullptr, true);
    bullet.node().SetPosition(from);
    bullet.node().LookAt(to);
    bullet.SetActive(true);
    fw::PhysicsBody& body = *bullet.GetComponent<fw::PhysicsBody>();
    body.SetKinematic(false);
    body.SetVelocity(fw::Vector3::Zero());
    body.AddForce(bullet.node().forward() * 8, fw::ForceMode::kImpulse);
    return bullet;
  }
  static bool InPool(const fw::SceneObject& bullet) {
    return !bullet.activeSelf() && bullet.node().parent() == &GameManager::BulletsPool().node();
  }
  /// Seconds of game time from now until `bullet` is back in the pool (at most `limit`).
  float SecondsUntilReturned(const fw::SceneObject& bullet, float limit = 5) {
    // The pool is looked at once a frame, so the result can be up to one frame too long. A bullet
    // that does not come back gives a value of at least `limit`, not an error.
    const float from = fw::Time::time();
    while (!InPool(bullet) && fw::Time::time() - from < limit) Frame();
    return fw::Time::time() - from;
  }
};

// The upper bound allows the one frame of 1/60 s by which polling can be late. A second flight
// shows that a return leaves the pool able to serve a full flight again.
TEST_F(EnemyBulletTest, APooledBulletThatHitsNothingIsBackAfterOneAndAHalfSecondsEachFlight) {
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    fw::SceneObject& bullet = FirePooled({0, 5, 50}, {0, 5, 100});
    EXPECT_TRUE(bullet.GetComponent<EnemyBullet>()->trail);
    const float seconds = SecondsUntilReturned(bullet);
    EXPECT_GE(seconds, 1.5f - 1e-4f);
    EXPECT_LT(seconds, 1.5f + 1.0f / 60.0f + 1e-4f);
    const fw::PhysicsBody& body = *bullet.GetComponent<fw::PhysicsBody>();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(body.velocity(), fw::Vector3::Zero());
    EXPECT_EQ(bullet.node().rotation(), fw::Quaternion::Identity());
    EXPECT_FALSE(bullet.GetComponent<fw::TrailRenderer>()->emitting);
  }
}

TEST_F(EnemyBulletTest, ABulletThatHitsTheGroundReturnsAtOnceAndItsTimerNeverReturnsItAgain) {
  AddGround("Ground", 0, "Ground", 6, {0, 0, 60});
  fw::SceneObject& bullet = FirePooled({0, 2, 60}, {0, 0, 63});
  const float first = SecondsUntilReturned(bullet);
  ASSERT_LT(first, 1.0f) << "returned on impact";
  EXPECT_EQ(hovercraftControl().health, 1.0f) << "the ground takes no damage";
  EXPECT_EQ(CountNamed("Impact"), 0u);

  // Fly it again at once, into open space: the first flight's timer must not cut it short.
  DefaultObjectPool& pool = GameManager::BulletsPool();
  std::vector<fw::SceneObject*> others;
  fw::SceneObject* again = nullptr;
  // Taking until the pool is empty finds this bullet whatever order the pool hands them out in.
  // The others go back afterwards so that the stock can be counted at the end.
  while (fw::SceneObject* b = pool.Take()) {
    if (b == &bullet) {
      again = b;
    } else {
      others.push_back(b);
    }
  }
  for (fw::SceneObject* o : others) pool.Return(*o);
  ASSERT_EQ(again, &bullet);
  Launch(bullet, {0, 5, 100}, {0, 5, 150});
  // If the first flight ended after 0.5 s, a timer left running from it would end this one after
  // about 1.0 s, below the 1.5 s required.
  const float second = SecondsUntilReturned(bullet);
  EXPECT_GE(second, 1.5f - 1e-4f) << "the second flight lasts its own 1.5 seconds";
  EXPECT_EQ(pool.stockCount(), 20u) << "in stock once";
}

// With the root's collider off, the bullet can strike just the hull, which has no
// HovercraftControl of its own. The damage must therefore be passed up the node tree to the
// hovercraft.
TEST_F(EnemyBulletTest, ABulletOnAChildColliderOfTheHovercraftDamagesItsAncestor) {
  hovercraft().GetComponent<fw::BoxCollider>()->SetEnabled(false);
  fw::SceneObject& hull = engine.scene().CreateObject("Hull", &hovercraft().node());
  hull.SetTag("Player");
  hull.SetLayer(kHovercraftLayer);
  hull.AddComponent<fw::BoxCollider>().size = {2, 1, 3};
  fw::SceneObject& bullet = FirePooled({0, 0.5f, 6}, {0, 0.5f, 0});
  EXPECT_LT(SecondsUntilReturned(bullet), 1.0f);
  EXPECT_NEAR(hovercraftControl().health, 0.95f, 1e-6f) << "the default damage, 5 %";

  ASSERT_EQ(CountNamed("Impact"), 1u);
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() != "Impact") continue;
    EXPECT_NEAR(o->node().position().z, 1.5f, 0.1f) << "on the hull's front face";
    EXPECT_NEAR(fw::Vector3::Angle(o->node().forward(), fw::Vector3::Forward()), 0, 1.0f)
        << "facing out of the struck surface, back toward the shooter";
  }
}

TEST_F(EnemyBulletTest, SetDamageDecidesWhatAHitTakes) {
  fw::SceneObject& bullet = FirePooled({0, 0.5f, 6}, {0, 0.5f, 0});
  // Set after the launch but before the first frame, so it already counts for this hit: 1 - 0.2 =
  // 0.8.
  bullet.GetComponent<EnemyBullet>()->SetDamage(0.2f);
  SecondsUntilReturned(bullet);
  EXPECT_NEAR(hovercraftControl().health, 0.8f, 1e-6f);
}

TEST_F(EnemyBulletTest, AClonedBulletIsRemovedTwoSecondsAfterItAppeared) {
  fw::SceneObject& shape = templates.CreateObject("Shot");
  shape.SetLayer(kBulletLayer);
  fw::PhysicsBody& body = shape.AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  shape.AddComponent<fw::SphereCollider>().radius = 0.1f;
  shape.AddComponent<EnemyBullet>();
  // The handle turns false once the object is destroyed, where a plain pointer would dangle.
  fw::Handle<fw::SceneObject> shot =
      &engine.scene().Instantiate(shape, {0, 5, 50}, fw::Quaternion::Identity());
  Advance(1.95);
  EXPECT_TRUE(shot);
  Advance(0.1);
  EXPECT_FALSE(shot);
}

// The clone has 2.5 units to the front face, less its radius of 0.1, and covers them at 8 units a
// second in 0.3 s. Being gone after 0.5 s is thus due to the hit, not to the 2 s life time.
TEST_F(EnemyBulletTest, AClonedBulletThatHitsIsRemovedAtOnce) {
  fw::SceneObject& shape = templates.CreateObject("Shot");
  shape.SetLayer(kBulletLayer);
  fw::PhysicsBody& body = shape.AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  shape.AddComponent<fw::SphereCollider>().radius = 0.1f;
  shape.AddComponent<EnemyBullet>();
  fw::SceneObject& clone =
      engine.scene().Instantiate(shape, {0, 0.5f, 4}, fw::Quaternion::Identity());
  fw::Handle<fw::SceneObject> shot = &clone;
  clone.GetComponent<fw::PhysicsBody>()->SetVelocity({0, 0, -8});
  Advance(0.5);
  EXPECT_FALSE(shot);
  EXPECT_NEAR(hovercraftControl().health, 0.95f, 1e-6f);
}

// The life time counts game time: at half speed, 1.5 s of it take 3 s of unscaled time.
TEST_F(EnemyBulletTest, ASlowerClockStretchesTheLifeTime) {
  fw::Time::SetTimeScale(0.5f);
  fw::SceneObject& bullet = FirePooled({0, 5, 50}, {0, 5, 100});
  const float realStart = fw::Time::unscaledTime();
  SecondsUntilReturned(bullet);
  EXPECT_NEAR(fw::Time::unscaledTime() - realStart, 3.0f, 0.05f);
}

}  // namespace
}  // namespace game::test
