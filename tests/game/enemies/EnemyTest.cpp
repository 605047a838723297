/*
 * Follows a single soldier through its life: waiting for a target, turning, firing pooled bullets,
 * taking damage, dying and being removed. The fixture creates a squad of one with a fire rate of
 * 1.5 s, and tests start or stop its firing by calling LookAtHovercraft on the squad. Shots are
 * seen from outside by watching which pooled bullets become active, frame by frame. Soldiers, guns
 * and blood vanish after set times, so tests hold handles to whatever may be gone by the time they
 * look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/flow/GameManager.h"
#include "game/services/DefaultObjectPool.h"
#include "tests/game/enemies/EnemyLevel.h"

namespace game::test {
namespace {

/// Notes the pooled bullets that were fired since the last look.
class ShotWatcher {
 public:
  // Takes the list of bullets from the pool's children, so it must be built before the first shot:
  // a fired bullet leaves the pool's node and would be missed.
  explicit ShotWatcher(fw::SceneObject& pool) {
    for (fw::Node* child : pool.node().children()) bullets.emplace_back(&child->object());
    wasActive.assign(bullets.size(), false);
  }
  /// Bullets that became active since the last call.
  int Fired() {
    int fired = 0;
    for (size_t i = 0; i < bullets.size(); ++i) {
      // The handle is tested first because a bullet may have been destroyed since the list was
      // made.
      const bool active = bullets[i] && bullets[i]->activeSelf();
      // Only the change from inactive to active counts, so a bullet in flight is not counted
      // again. A bullet that came back and was fired again between two calls would be missed,
      // hence the call after every frame in ShotTimes.
      fired += active && !wasActive[i] ? 1 : 0;
      wasActive[i] = active;
    }
    return fired;
  }
  // Also read by tests that look for a bullet in flight, which is no longer among the pool's
  // children.
  std::vector<fw::Handle<fw::SceneObject>> bullets;

 private:
  // The active state of each bullet at the last call to Fired, under the same index as in bullets.
  std::vector<bool> wasActive;
};

class EnemyTest : public EnemyLevel {
 protected:
  // The squad is filled before the watcher is made, but without a target nobody has fired yet, so
  // the watcher still finds every bullet in the pool.
  void SetUp() override {
    EnemyLevel::SetUp();
    squad = &AddSquad("Squad", {0, 0, 20});
    counter = &engine.scene().CreateObject("Counter").AddComponent<KillCounter>();
    squad->AddEnemies(MakeWave(*squad, 1, 1.5f), counter->Callback());
    shots = std::make_unique<ShotWatcher>(Object("BulletsPool"));
    MoveHovercraft({0, 0, -10});
  }
  // Looks the soldier up anew on each call, so it may be used only until the soldier is removed,
  // one second after its kill.
  Enemy& soldier() { return SoldierOf(*squad, 0); }
  /// Game times, relative to `from`, of the frames in which a shot was fired.
  std::vector<float> ShotTimes(float from, double seconds) {
    std::vector<float> times;
    // Frames last 1/60 s, so 3 seconds become 180 of them.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      Frame();
      // Adds one entry per shot, so two shots in the same frame would appear as two equal times.
      for (int n = shots->Fired(); n > 0; --n) times.push_back(fw::Time::time() - from);
    }
    return times;
  }

  SquadFormation* squad = nullptr;
  KillCounter* counter = nullptr;
  std::unique_ptr<ShotWatcher> shots;
};

TEST_F(EnemyTest, TheFirstShotComesFireRateAfterTheHovercraftEntersTheZone) {
  // Time spent without a target must not count toward the first shot.
  Advance(0.5);
  squad->LookAtHovercraft(hovercraft().node(), true);
  const float entered = fw::Time::time();
  const std::vector<float> times = ShotTimes(entered, 4.7);
  ASSERT_EQ(times.size(), 3u);
  const float frame = 1.0f / 60.0f;
  for (size_t i = 0; i < times.size(); ++i) {
    // Shots are due at 1.5, 3.0 and 4.5 s. Each may come up to a frame late and the next wait
    // starts from there, so the allowed delay grows by one frame per shot, to three frames for the
    // third. The 4.7 s watched leave room for that but not for a fourth shot at 6 s.
    const float due = 1.5f * static_cast<float>(i + 1);
    EXPECT_GE(times[i], due - 1e-4f) << i;
    EXPECT_LT(times[i], due + (static_cast<float>(i) + 1.0f) * frame + 1e-4f) << i;
  }
}

TEST_F(EnemyTest, FiringStopsWhenTheHovercraftLeavesAndTheWaitRestartsOnItsReturn) {
  squad->LookAtHovercraft(hovercraft().node(), true);
  // Uses up 1.0 s of the 1.5 s wait. If that were kept, the shot would come 0.5 s after the
  // return, which the lower bound at the end rules out.
  Advance(1.0);
  squad->LookAtHovercraft(hovercraft().node(), false);
  EXPECT_THAT(ShotTimes(0, 3.0), ::testing::IsEmpty());

  squad->LookAtHovercraft(hovercraft().node(), true);
  const float back = fw::Time::time();
  const std::vector<float> times = ShotTimes(back, 1.6);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GE(times[0], 1.5f - 1e-4f);
}

TEST_F(EnemyTest, WithoutATargetASoldierNeitherTurnsNorFires) {
  const fw::Quaternion start = soldier().node().rotation();
  EXPECT_THAT(ShotTimes(0, 3.0), ::testing::IsEmpty());
  EXPECT_EQ(soldier().node().rotation(), start);
}

TEST_F(EnemyTest, ASoldierTurnsTowardTheHovercraftAndShootsAtIt) {
  // There is no ground here, so the soldier stands at its locator facing -Z, and the hovercraft is
  // now straight to its side. It has to make a quarter turn before its shot at 1.5 s.
  MoveHovercraft({20, 0, 20});
  squad->LookAtHovercraft(hovercraft().node(), true);
  Advance(1.6);
  const fw::Vector3 toHovercraft =
      (hovercraft().node().position() - soldier().node().position()).Normalized();
  EXPECT_NEAR(fw::Vector3::Angle(soldier().node().forward(), toHovercraft), 0.0f, 2.0f);

  fw::SceneObject* bullet = nullptr;
  for (auto& b : shots->bullets) {
    if (b->activeSelf()) bullet = b.Get();
  }
  ASSERT_NE(bullet, nullptr);
  const fw::PhysicsBody& body = *bullet->GetComponent<fw::PhysicsBody>();
  // A kinematic body would ignore the impulse, so the shot has to switch this off.
  EXPECT_FALSE(body.isKinematic);
  EXPECT_NEAR(body.velocity().Magnitude(), 8.0f, 0.05f) << "impulse 8 on a body of mass 1";
  const fw::Vector3 aim = (hovercraft().node().position() - bullet->node().position()).Normalized();
  EXPECT_NEAR(fw::Vector3::Angle(body.velocity(), aim), 0.0f, 1.0f);
  EXPECT_EQ(bullet->node().parent(), nullptr) << "flies in world space";
  EXPECT_TRUE(bullet->GetComponent<fw::TrailRenderer>()->emitting);
}

TEST_F(EnemyTest, AnEmptyPoolHoldsTheShotUntilABulletComesBack) {
  // Emptying the pool must leave the bullets inactive, as the watcher would otherwise take them
  // for shots.
  DefaultObjectPool& pool = GameManager::BulletsPool();
  std::vector<fw::SceneObject*> taken;
  while (fw::SceneObject* b = pool.Take()) taken.push_back(b);
  squad->LookAtHovercraft(hovercraft().node(), true);
  EXPECT_THAT(ShotTimes(0, 2.0), ::testing::IsEmpty());

  // The wait of 1.5 s ran out half a second ago, so the soldier fires as soon as it can take a
  // bullet, without waiting again.
  pool.Return(*taken.front());
  Frame();
  EXPECT_EQ(shots->Fired(), 1) << "on the first frame after the return";
}

TEST_F(EnemyTest, DamageAddsUpUntilItReachesTheHealth) {
  struct Case {
    const char* what;
    std::vector<float> hits;
    bool killed;
  };
  // The second case adds up to exactly 1 in single precision, so reaching the health must kill,
  // not only passing it.
  const Case cases[] = {
      {"0.4 + 0.4 stays alive", {0.4f, 0.4f}, false},
      {"0.4 + 0.4 + 0.2 reaches the health", {0.4f, 0.4f, 0.2f}, true},
      {"one hit of the whole health", {1.0f}, true},
      {"no damage", {0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    squad->AddEnemies(MakeWave(*squad, 1), counter->Callback());
    // The newest soldier is the last child. Those of earlier cases are still there, since no frame
    // runs in this loop.
    Enemy& fresh = SoldierOf(*squad, squad->node().childCount() - 1);
    for (float damage : c.hits) fresh.Hit(damage, false);
    EXPECT_EQ(fresh.killed(), c.killed);
  }
}

TEST_F(EnemyTest, RunningASoldierOverKillsItWithBloodColourLabelAndOneReport) {
  MoveHovercraft({0, 0, 0});
  Enemy& s = soldier();
  // Noted before the kill, as the blood must appear where the head was at that moment.
  const fw::Vector3 head = s.head->position();
  squad->LookAtHovercraft(hovercraft().node(), true);
  // The first hit kills. The second run-over and the damage of 5 land on a dead soldier and must
  // not report, pay or bleed again.
  s.Hit(0, true);
  s.Hit(0, true);
  s.Hit(5, false);

  // No frame has run yet, so everything checked up to the next Frame is done inside Hit itself.
  EXPECT_TRUE(s.killed());
  EXPECT_EQ(counter->kills, 1);
  EXPECT_EQ(counter->cash, 15);
  EXPECT_EQ(s.skin->color(), fw::Color::Black());
  EXPECT_FALSE(s.object().GetComponent<fw::Collider>()->enabled());
  EXPECT_TRUE(s.canvas->object().activeSelf());
  ASSERT_EQ(CountNamed("Blood"), 1u);
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() == "Blood") {
      EXPECT_EQ(o->node().position(), head);
    }
  }

  // The Death state and the label's turn toward the camera show only after an update.
  Frame();
  EXPECT_TRUE(s.animator->IsInState("Death"));
  fw::Camera* camera = fw::MainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(fw::Vector3::Angle(s.cashText->node().forward(), camera->node().forward()), 0, 0.1f);
  EXPECT_NEAR(fw::Vector3::Angle(s.canvas->node().parent()->forward(), camera->node().forward()), 0,
              0.1f);

  const float startY = s.canvas->node().position().y;
  Advance(0.8);
  EXPECT_GT(s.canvas->node().position().y, startY) << "the label rises";
  EXPECT_LT(s.canvas->object().GetComponent<fw::CanvasGroup>()->alpha, 1.0f) << "and fades";
  // The handle turns empty when the soldier is destroyed, while the reference s must not be used
  // after the next Advance.
  fw::Handle<fw::SceneObject> body = &s.object();
  Advance(0.3);
  EXPECT_FALSE(body) << "removed one second after the kill";
  EXPECT_EQ(squad->node().childCount(), 0u);
  EXPECT_EQ(counter->kills, 1);
  Advance(1.0);
  EXPECT_EQ(CountNamed("Blood"), 0u) << "blood lasts two seconds";
}

// A gun with no collider gets a hull; one that holds a switched-off collider (so it costs
// nothing while held) drops with that one.
class GunDropTest : public EnemyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GunDropTest, AKilledSoldiersGunDropsAndLiesForThreeSeconds) {
  const bool heldSphere = GetParam();
  AddGround("Ground", 0);
  Enemy& s = soldier();
  // Copied out of the soldier before the kill, because the soldier is removed two seconds before
  // its gun.
  fw::Handle<fw::SceneObject> gun = s.gun;
  if (heldSphere) {
    auto& sphere = gun->AddComponent<fw::SphereCollider>();
    sphere.radius = 0.12f;
    // Switched off as a held gun's would be; the drop has to enable it rather than add a second
    // collider.
    sphere.SetEnabled(false);
  }
  const float gunY = gun->node().position().y;
  s.Hit(1, false);
  EXPECT_EQ(gun->node().parent(), nullptr);
  const fw::PhysicsBody* body = gun->GetComponent<fw::PhysicsBody>();
  ASSERT_NE(body, nullptr);
  if (heldSphere) {
    EXPECT_TRUE(gun->GetComponent<fw::SphereCollider>()->enabled());
    EXPECT_EQ(gun->GetComponent<fw::MeshCollider>(), nullptr);
  } else {
    ASSERT_NE(gun->GetComponent<fw::MeshCollider>(), nullptr);
    EXPECT_TRUE(gun->GetComponent<fw::MeshCollider>()->convex);
  }
  // Taken right after the drop, before physics has moved the gun, to compare with how it lies
  // later.
  const fw::Quaternion held = gun->node().rotation();
  // Half a second after the soldier's removal and well before the gun's. The further 1.6 s pass
  // the gun's three seconds.
  Advance(1.5);
  ASSERT_TRUE(gun) << "outlives its soldier";
  EXPECT_LT(gun->node().position().y, gunY) << "it fell";
  EXPECT_GT(gun->node().position().y, -0.5f) << "onto the ground";
  EXPECT_LT(fw::Quaternion::Angle(gun->node().rotation(), held), 0.5f) << "lying as held";
  EXPECT_TRUE(body->IsSleeping()) << "at rest, so its contacts cost nothing";
  Advance(1.6);
  EXPECT_FALSE(gun);
}

INSTANTIATE_TEST_SUITE_P(HeldColliders, GunDropTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "HeldSphere" : "BareGun"; });

TEST_F(EnemyTest, ADeadSoldierNeitherTurnsNorFiresBeforeItGoes) {
  squad->LookAtHovercraft(hovercraft().node(), true);
  // The next shot would be due 0.5 s after the kill, within the 55 frames (about 0.92 s) watched
  // below.
  Advance(1.0);
  soldier().Hit(0, true);
  const fw::Quaternion at = soldier().node().rotation();
  // Moved aside so that a soldier still tracking its target would have to turn.
  MoveHovercraft({30, 0, 20});
  fw::Handle<Enemy> dead = &soldier();
  for (int i = 0; i < 55; ++i) {
    Frame();
    EXPECT_EQ(shots->Fired(), 0);
    if (dead) {
      EXPECT_EQ(dead->node().rotation(), at);
    }
  }
}

}  // namespace
}  // namespace game::test
