/*
 * Flies clones of the shot template through a physics scene and checks what their hits do to
 * obstacles, soldiers and the hovercraft, which impact effects they leave, and how they home, turn
 * and expire. Launch makes a clone, lets the test set its fields, then gives it a velocity; Run
 * steps the scene. Tests hold a shot by fw::Handle, which turns false once the shot is destroyed,
 * so its removal can be checked afterwards. PushRecorder and KillTally note hits from inside the
 * callbacks, since the shot may be gone when Run returns.
 */
#include "game/hovercraft/ExplodingProjectile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/enemies/Enemy.h"
#include "game/enemies/Obstacle.h"
#include "tests/game/hovercraft/HovercraftTest.h"

namespace game::test {
namespace {

using fw::Quaternion;
using fw::Vector3;

/// An obstacle that notes each push hit, with where the shot was one step before.
class PushRecorder : public Obstacle {
 public:
  FW_COMPONENT(PushRecorder)

  struct Push {
    Vector3 dir;
    Vector3 shotWasAt;
  };
  std::vector<Push> pushes;

  void Hit(const Vector3& dir) override {
    // Looks the shot up during the hit, while it is still in the scene. It takes the first one
    // found, so a test that reads shotWasAt may have just one shot flying; with none, the zero
    // vector is stored.
    const auto shots = scene().FindObjectsOfType<ExplodingProjectile>();
    pushes.push_back({dir, shots.empty() ? Vector3() : shots.front()->previousPosition});
  }
};

/// Counts the kills reported to it.
class KillTally : public fw::Component {
 public:
  FW_COMPONENT(KillTally)

  int kills = 0;
  // Ignores the event's number and adds one per call, so a kill reported twice shows as two.
  DestroyedEvent::Listener Listener() {
    return {this, [tally = fw::Handle<KillTally>(this)](int32_t) { ++tally->kills; }};
  }
};

class ExplodingProjectileTest : public HovercraftTest {
 protected:
  /// A clone of the shot template at `at`, flying with `velocity`, facing along it unless told.
  ExplodingProjectile& Launch(const Vector3& at, const Vector3& velocity,
                              const std::function<void(ExplodingProjectile&)>& configure = {},
                              const Quaternion* facing = nullptr) {
    // With no facing given, velocity must not be zero, as it supplies the look direction. The
    // template must carry both a projectile and a physics body, because both are dereferenced
    // here.
    fw::SceneObject& clone = fw::Instantiate(
        *shots.shot, at, facing ? *facing : Quaternion::LookRotation(velocity, Vector3::Up()));
    ExplodingProjectile& projectile = *clone.GetComponent<ExplodingProjectile>();
    if (configure) configure(projectile);
    clone.GetComponent<fw::PhysicsBody>()->SetVelocity(velocity);
    return projectile;
  }
  /// Impact effects in the scene.
  std::vector<fw::SceneObject*> Impacts() {
    std::vector<fw::SceneObject*> found;
    for (fw::SceneObject* o : scene().objects()) {
      // Finds effects by exact name; a loop has to destroy what it found before its next case
      // counts again.
      if (o->name() == "Impact") found.push_back(o);
    }
    return found;
  }
  /// A soldier on the enemy layer at `position` with `health`, reporting kills to `tally`.
  Enemy& AddSoldier(const Vector3& position, float health) {
    Enemy& soldier = AddTarget<Enemy>(scene(), "soldier", position, "Enemy");
    soldier.Init(fw::Color::Red(), 1, 1, health, tally().Listener(), 0.05f, 1, 10);
    return soldier;
  }
  // Made on first use and shared by the soldiers of one test, so kills add up across them.
  KillTally& tally() {
    if (!tally_) tally_ = &scene().CreateObject("tally").AddComponent<KillTally>();
    return *tally_;
  }

 private:
  KillTally* tally_ = nullptr;
};

TEST_F(ExplodingProjectileTest, AShotOnAnObstaclePushesItTowardItsOriginAndIsGoneWhateverItsFlags) {
  struct Case {
    const char* name;
    bool missile;
    bool timer;
    bool childCollider;
  };
  const Case cases[] = {{"a plain shot", false, false, false},
                        {"a shot on a timer", false, true, false},
                        {"a homing shot", true, false, false},
                        {"the obstacle's collider on a child", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The obstacle's origin lies off the shot's line, so its push points sideways a little.
    PushRecorder& obstacle = AddTarget<PushRecorder>(scene(), "obstacle", {0.3f, 1, 10});
    if (c.childCollider) {
      // With the obstacle's own collider off, the child is what gets struck, and the push has to
      // find its way up to the component on the parent.
      obstacle.object().GetComponent<fw::BoxCollider>()->SetEnabled(false);
      fw::SceneObject& part = scene().CreateObject("part", &obstacle.node());
      part.SetTag("Obstacle");
      part.SetLayer(kEnemyLayer);
      part.AddComponent<fw::BoxCollider>();
    }
    fw::Handle<ExplodingProjectile> shot = &Launch({0, 1, 0}, {0, 0, 20}, [&](auto& p) {
      p.Missile = c.missile;
      p.explodeOnTimer = c.timer;
      // Outlasts the one second run, so a shot that vanishes did so because of the hit.
      p.explosionTimer = 10;
    });
    Run(1);
    ASSERT_EQ(obstacle.pushes.size(), 1u);
    const PushRecorder::Push& push = obstacle.pushes[0];
    EXPECT_NEAR(push.dir.Magnitude(), 1, 1e-4f);
    // Straight flight would give x = 0. From about z = 9, aiming at the origin (0.3, 1, 10) gives
    // x near 0.3 / 1.04 = 0.29.
    EXPECT_GT(push.dir.x, 0.02f) << "toward the origin, not along the flight";
    EXPECT_NEAR(Vector3::Angle(push.dir, obstacle.node().position() - push.shotWasAt), 0, 0.01f);
    EXPECT_GT(push.shotWasAt.z, 8.5f) << "one step before the hit";
    EXPECT_FALSE(shot) << "removed at once";
    const auto impacts = Impacts();
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0]->node().position().z, 9.5f, 1e-3f) << "on the struck face";
    EXPECT_NEAR(impacts[0]->node().forward().z, -1, 1e-4f) << "facing out of it";
    fw::Destroy(obstacle.object());
    fw::Destroy(*impacts[0]);
    Frame();
  }
}

TEST_F(ExplodingProjectileTest, ABlastHitsEveryEnemyColliderWithinItsRadiusWithTheFullDamage) {
  Enemy& struck = AddSoldier({0, 1, 10}, 0.2f);
  // Its centre is about 2.06 from the impact at (0, 1, 9.5), outside the radius of 2, so it is the
  // collider's reach into the sphere that counts.
  Enemy& near = AddSoldier({1.8f, 1, 10.5f}, 0.2f);
  Enemy& tough = AddSoldier({-1.5f, 1, 10}, 0.4f);
  // Two colliders of one soldier each count: the second on a child, itself tagged "Enemy".
  Enemy& twoParts = AddSoldier({0, 2.5f, 9.5f}, 0.4f);
  fw::SceneObject& arm = scene().CreateObject("arm", &twoParts.node());
  arm.SetTag("Enemy");
  arm.SetLayer(kEnemyLayer);
  arm.node().SetLocalPosition({0, 0, 0.6f});
  arm.AddComponent<fw::SphereCollider>().radius = 0.3f;
  Enemy& beyond = AddSoldier({0, 1, 13}, 0.2f);
  // About 1.58 from the impact and so inside the radius; the empty pushes below come from its
  // kind, not its distance.
  PushRecorder& obstacle = AddTarget<PushRecorder>(scene(), "obstacle", {1.5f, 1, 9});

  fw::Handle<ExplodingProjectile> shot = &Launch({0, 1, 0}, {0, 0, 20}, [](auto& p) {
    p.damage = 0.2f;
    p.radius = 2;
  });
  Run(1);
  EXPECT_TRUE(struck.killed());
  EXPECT_TRUE(near.killed());
  EXPECT_FALSE(tough.killed()) << "0.2 of 0.4, not reduced by distance but not doubled";
  EXPECT_TRUE(twoParts.killed()) << "hit once per collider";
  EXPECT_FALSE(beyond.killed());
  EXPECT_TRUE(obstacle.pushes.empty()) << "a blast pushes no obstacle";
  // The struck soldier, the near one and the one with two colliders, whose two hits of 0.2 make
  // one kill.
  EXPECT_EQ(tally().kills, 3) << "each kill counted once";
  EXPECT_FALSE(shot);
  ASSERT_EQ(Impacts().size(), 1u);
  EXPECT_NEAR(Impacts()[0]->node().position().z, 9.5f, 1e-3f);
}

TEST_F(ExplodingProjectileTest, AnEnemyShotHitsTheHovercraftOnlyAndAPlayerShotPassesIt) {
  InitHovercraft();
  Enemy& soldier = AddSoldier({0, 0.5f, 5}, 0.2f);
  // An enemy missile from ahead flies through the soldier into the hovercraft.
  fw::Handle<ExplodingProjectile> missile =
      &Launch({0, 0.5f, 9}, {0, 0, -20}, [](auto& p) { p.isEnemyProjectile = true; });
  missile->object().SetLayer(kEnemyProjectileLayer);
  // From z = 9 to the hull's front at 1 is 8 units, 0.4 seconds at speed 20.
  Run(0.6);
  EXPECT_FALSE(soldier.killed());
  EXPECT_FLOAT_EQ(hovercraft().health, 0.8f) << "the template's damage";
  EXPECT_FALSE(missile);
  ASSERT_EQ(Impacts().size(), 1u);
  EXPECT_NEAR(Impacts()[0]->node().position().z, 1, 1e-3f) << "on the hull's front";

  // A player shot from behind passes through the hull and flies on.
  fw::Handle<ExplodingProjectile> shot = &Launch({0, 0.5f, -4}, {0, 0, 20});
  // Six units from z = -4 bring it to about 2, past the hull's front at 1.
  Run(0.3);
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->node().position().z, 1.5f);
  EXPECT_FLOAT_EQ(hovercraft().health, 0.8f);
}

TEST_F(ExplodingProjectileTest, APhysicalContactLeavesAnImpactFacingOutOfTheSurface) {
  struct Case {
    const char* name;
    const char* tag;
    bool ignorePrevRotation;
    bool impact;
  };
  const Case cases[] = {{"on the ground", "Ground", false, true},
                        {"unrotated when told", "Ground", true, true},
                        {"on an effect", "FX", false, false}};
  fw::SceneObject& ground = AddGround(scene(), "Ground", -5).object();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ground.SetTag(c.tag);
    // Turned away from both expected results, so an effect that copied the shot's own rotation
    // would fail either check.
    const Quaternion sideways = Quaternion::Euler(0, 90, 0);
    fw::Handle<ExplodingProjectile> shot = &Launch(
        {0, -2, 0}, {0, -20, 0},
        [&](auto& p) {
          p.ignorePrevRotation = c.ignorePrevRotation;
          p.LookRotation = false;
        },
        &sideways);
    Run(0.5);
    const auto impacts = Impacts();
    if (!c.impact) {
      EXPECT_TRUE(impacts.empty());
      EXPECT_TRUE(shot) << "an effect's contact is ignored";
      if (shot) fw::Destroy(shot->object());
      Frame();
      continue;
    }
    EXPECT_FALSE(shot) << "a plain shot ends at its first contact";
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0]->node().position().y, -5, 0.25f) << "where it touched";
    if (c.ignorePrevRotation) {
      EXPECT_EQ(impacts[0]->node().rotation(), Quaternion::Identity());
    } else {
      EXPECT_NEAR(impacts[0]->node().forward().y, 1, 1e-4f) << "out of the ground";
    }
    fw::Destroy(*impacts[0]);
    Frame();
  }
}

TEST_F(ExplodingProjectileTest, AHomingShotTurnsToTheTargetAndSpeedsUp) {
  // The missile finds this object by itself through the Target tag; the test doesn't set
  // missileTarget. At (20, 1, 20) it lies 45 degrees off the launch direction, so a missile that
  // didn't turn would fail.
  fw::SceneObject& target = scene().CreateObject("target");
  target.SetTag("Target");
  target.node().SetPosition({20, 1, 20});
  fw::Handle<ExplodingProjectile> missile = &Launch({0, 1, 0}, {0, 0, 1}, [](auto& p) {
    p.Missile = true;
    p.projectileSpeed = 1;
    p.projectileSpeedMultiplier = 0.05f;
    p.LookRotation = false;
  });
  Run(0.2);
  ASSERT_TRUE(missile);
  EXPECT_EQ(missile->missileTarget.Get(), &target.node());
  EXPECT_NEAR(Vector3::Angle(missile->node().forward(),
                             target.node().position() - missile->node().position()),
              0, 0.1f);
  const float speed = missile->thisBody->velocity().Magnitude();
  Run(0.2);
  EXPECT_GT(missile->thisBody->velocity().Magnitude(), speed);
  EXPECT_GT(missile->projectileSpeed, 1.5f) << "the thrust grows each step";
}

TEST_F(ExplodingProjectileTest, AHomingShotWithoutATargetFliesStraightOn) {
  fw::Handle<ExplodingProjectile> missile = &Launch({0, 1, 0}, {0, 0, 1}, [](auto& p) {
    p.Missile = true;
    p.projectileSpeed = 1;
    p.projectileSpeedMultiplier = 0.05f;
  });
  Run(1);
  ASSERT_TRUE(missile);
  EXPECT_FALSE(missile->missileTarget);
  const Vector3 velocity = missile->thisBody->velocity();
  EXPECT_NEAR(Vector3::Angle(velocity, Vector3::Forward()), 0, 1e-3f);
  // Launched at 1, so exceeding 2 shows that the thrust works without a target.
  EXPECT_GT(velocity.z, 2);
  EXPECT_NEAR(missile->node().position().x, 0, 1e-4f);
}

TEST_F(ExplodingProjectileTest,
       AHomingShotThatStrikesSomethingStopsGoesInertAndLingersFiveSeconds) {
  AddGround(scene(), "Ground", -1);
  fw::SceneObject& target = scene().CreateObject("target");
  target.SetTag("Target");
  // Below the ground, so the homing missile runs into the ground on its way.
  target.node().SetPosition({0, -10, 3});
  fw::Handle<ExplodingProjectile> missile = &Launch({0, 1, 0}, {0, -10, 0}, [](auto& p) {
    p.Missile = true;
    p.projectileSpeed = 50;
    p.projectileSpeedMultiplier = 0.1f;
  });
  fw::SceneObject& sparks = scene().CreateObject("sparks", &missile->node());
  missile->particleKillGroup = &sparks;
  Run(0.5);
  ASSERT_TRUE(missile);
  EXPECT_EQ(Impacts().size(), 1u);
  EXPECT_FALSE(sparks.activeSelf());
  EXPECT_FALSE(missile->thisCollider->enabled());
  EXPECT_EQ(missile->thisBody->velocity(), Vector3::Zero());
  const Vector3 stoppedAt = missile->node().position();
  const float thrust = missile->projectileSpeed;

  Run(4);
  ASSERT_TRUE(missile) << "lingers";
  EXPECT_EQ(missile->node().position(), stoppedAt) << "no more thrust";
  EXPECT_FLOAT_EQ(missile->projectileSpeed, thrust);
  EXPECT_EQ(Impacts().size(), 1u);
  // The fall from y = 1 to -1 at 10 units a second or more ends within about 0.2 seconds. After
  // 4.5 seconds the missile is therefore still there, and after 5.5 the five are over.
  Run(1);
  EXPECT_FALSE(missile) << "five seconds after the stop";
}

TEST_F(ExplodingProjectileTest, AShotOnATimerIsRemovedWhenItRunsOut) {
  // Flies through empty space at 2 units a second, so the timer is what ends it, between 2.9 and
  // 3.1 seconds.
  fw::Handle<ExplodingProjectile> shot = &Launch({0, 1, 0}, {0, 0, 2}, [](auto& p) {
    p.explodeOnTimer = true;
    p.explosionTimer = 3;
  });
  Run(2.9);
  EXPECT_TRUE(shot);
  Run(0.2);
  EXPECT_FALSE(shot);
}

TEST_F(ExplodingProjectileTest, AShotTurnsAlongItsVelocityOnlyAfterItsFirstTwentiethOfASecond) {
  const Quaternion launch = Quaternion::Identity();
  fw::Handle<ExplodingProjectile> turning = &Launch({0, 1, 0}, {5, 0, 0}, {}, &launch);
  // The control: same velocity and facing, kept at y = 3 to stay clear of the other shot.
  fw::Handle<ExplodingProjectile> fixed = &Launch(
      {0, 3, 0}, {5, 0, 0}, [](auto& p) { p.LookRotation = false; }, &launch);
  // The two runs of 0.04 sit on either side of 0.05 seconds: the first check falls at 0.04, the
  // second at 0.08.
  Run(0.04);
  EXPECT_EQ(turning->node().rotation(), launch);
  Run(0.04);
  EXPECT_NEAR(turning->node().forward().x, 1, 1e-4f);
  EXPECT_EQ(fixed->node().rotation(), launch);
}

}  // namespace
}  // namespace game::test
