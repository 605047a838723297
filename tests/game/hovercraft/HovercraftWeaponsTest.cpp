#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/Obstacle.h"
#include "game/enemies/Tank.h"
#include "tests/game/hovercraft/HovercraftTest.h"

namespace game::test {
namespace {

using fw::Quaternion;
using fw::Vector3;

// The gun sits 0.2 above the hull's origin; targets at its height lie flat ahead of it.
constexpr float kGunHeight = kHullHeight + 0.2f;

// A point `distance` from the gun, `degrees` to the right of straight ahead (+Z).
Vector3 Ahead(float distance, float degrees, float height = kGunHeight) {
  return Quaternion::Euler(0, degrees, 0) * Vector3(0, 0, distance) + Vector3(0, height, 0);
}

class HovercraftWeaponsTest : public HovercraftTest {
 protected:
  /// Where the gun points: the target it turned to, seen from the gun.
  Vector3 GunAim() const { return rig.gun->forward(); }
  void ExpectAimAt(const Vector3& point) const {
    const Vector3 expected = (point - rig.gun->position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(GunAim(), expected), 0, 0.05f)
        << "aims at " << point << " but points along " << GunAim();
  }
  void ExpectAtRest() const { EXPECT_EQ(rig.gun->localRotation(), Quaternion::Euler(0, 90, 0)); }
  size_t Shots(const fw::Node& barrel) const { return barrel.childCount(); }
  void Clear(std::vector<fw::SceneObject*>& targets) {
    for (fw::SceneObject* target : targets) fw::Destroy(*target);
    targets.clear();
    Frame();
  }
};

TEST_F(HovercraftWeaponsTest, WithNothingInRangeTheGunRestsAndNothingFires) {
  InitHovercraft();
  rig.gun->SetLocalRotation(Quaternion::Euler(0, 10, 0));
  AddTarget<Obstacle>(scene(), "far", Ahead(8, 0));
  Run(2);
  ExpectAtRest();
  EXPECT_EQ(Shots(*rig.barrel0) + Shots(*rig.barrel1), 0u);
  EXPECT_TRUE(scene().FindObjectsOfType<ExplodingProjectile>().empty());
}

TEST_F(HovercraftWeaponsTest, TheGunAimsAtTheNearestEnemyWithinFifteenDegreesAhead) {
  struct Target {
    Vector3 position;
    bool tank = false;
  };
  struct Case {
    const char* name;
    std::vector<Target> targets;  // created in this order
    int aimed;                    // index of the target aimed at, or -1 for the rest rotation
    float rise = 1;               // how far above that target's origin
  };
  const Case cases[] = {
      {"one straight ahead", {{Ahead(4, 0)}}, 0},
      {"a tank straight ahead", {{Ahead(4, 0), true}}, 0, 2},
      {"the nearer 30 degrees aside, the farther ahead", {{Ahead(2.5f, 30)}, {Ahead(4, 0)}}, 1},
      {"just inside the cone", {{Ahead(4, 14.5f)}}, 0},
      {"just inside the cone on the left", {{Ahead(4, -14.5f)}}, 0},
      {"just outside the cone", {{Ahead(4, 15.5f)}}, -1},
      {"ahead on the map but high above", {{Ahead(2.5f, 0, kGunHeight + 2.75f)}}, -1},
      {"behind", {{Ahead(3, 180)}}, -1},
      {"two at the same distance: the first found", {{Ahead(4, -6)}, {Ahead(4, 6)}}, 0},
      {"two at the same distance, found the other way", {{Ahead(4, 6)}, {Ahead(4, -6)}}, 0},
  };
  InitHovercraft();
  std::vector<fw::SceneObject*> made;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Target& t : c.targets) {
      Obstacle& o = t.tank ? static_cast<Obstacle&>(AddTarget<Tank>(scene(), "tank", t.position))
                           : AddTarget<Obstacle>(scene(), "soldier", t.position);
      made.push_back(&o.object());
    }
    Frame();
    if (c.aimed < 0) {
      ExpectAtRest();
    } else {
      ExpectAimAt(c.targets[static_cast<size_t>(c.aimed)].position + Vector3(0, c.rise, 0));
    }
    Clear(made);
  }
}

TEST_F(HovercraftWeaponsTest, EnemiesInRangeOutsideTheConeStillSetBothBarrelsOff) {
  InitHovercraft();
  AddTarget<Obstacle>(scene(), "aside", Ahead(3, 60));
  Run(1.6);
  ExpectAtRest();
  EXPECT_GT(Shots(*rig.barrel0), 0u);
  EXPECT_GT(Shots(*rig.barrel1), 0u);
}

TEST_F(HovercraftWeaponsTest, ColliderOwnersWithoutAnObstacleAreSkippedAndChildCollidersCount) {
  InitHovercraft();
  // A helper on the enemy layer with no obstacle anywhere above it.
  fw::SceneObject& helper = scene().CreateObject("helper");
  helper.SetLayer(kEnemyLayer);
  helper.node().SetPosition(Ahead(2, 0));
  helper.AddComponent<fw::SphereCollider>();
  Run(1);
  ExpectAtRest();
  EXPECT_EQ(Shots(*rig.barrel0), 0u) << "a helper alone sets nothing off";

  // A vehicle whose only collider sits on a child, off its origin.
  Obstacle& vehicle = AddTarget<Obstacle>(scene(), "vehicle", Ahead(4, 0));
  vehicle.object().GetComponent<fw::BoxCollider>()->SetEnabled(false);
  fw::SceneObject& hull = scene().CreateObject("hull", &vehicle.node());
  hull.SetLayer(kEnemyLayer);
  hull.node().SetLocalPosition({0.5f, 0, 0});
  hull.AddComponent<fw::BoxCollider>();
  Frame();
  ExpectAimAt(vehicle.node().position() + Vector3(0, 1, 0));
  Run(0.1);
  EXPECT_GT(Shots(*rig.barrel0), 0u);
}

// Game times of the frames in which each barrel fired, over `seconds` of 60 frames a second.
struct ShotLog {
  std::vector<float> barrel0;
  std::vector<float> barrel1;
};

TEST_F(HovercraftWeaponsTest, EachBarrelFiresOncePerIntervalAndTheSecondStartsAnIntervalLate) {
  InitHovercraft({0.5f, 0.2f, 0, true, 0, 1});
  const double frame = 1.0 / 60.0;
  engine->RunFrames(60, frame);  // nothing in range for the first second
  AddTarget<Obstacle>(scene(), "target", Ahead(4, 0));
  const float appeared = fw::Time::time();
  ShotLog log;
  size_t seen0 = 0;
  size_t seen1 = 0;
  for (int i = 0; i < 180; ++i) {
    engine->RunFrame(frame);
    for (; seen0 < Shots(*rig.barrel0); ++seen0) log.barrel0.push_back(fw::Time::time() - appeared);
    for (; seen1 < Shots(*rig.barrel1); ++seen1) log.barrel1.push_back(fw::Time::time() - appeared);
  }
  const float step = static_cast<float>(frame);
  // The first frame with the target in range is the frame it appeared in; barrel 0 has waited
  // long enough already, barrel 1 waits twice the interval.
  ASSERT_GE(log.barrel0.size(), 5u);
  EXPECT_NEAR(log.barrel0[0], step, 1e-4f);
  ASSERT_GE(log.barrel1.size(), 3u);
  EXPECT_GT(log.barrel1[0], 1.0f + step * 0.5f);
  EXPECT_LT(log.barrel1[0], 1.0f + step * 2.5f);
  for (const std::vector<float>* shots : {&log.barrel0, &log.barrel1}) {
    for (size_t i = 1; i < shots->size(); ++i) {
      const float gap = (*shots)[i] - (*shots)[i - 1];
      EXPECT_GT(gap, 0.5f) << i;
      EXPECT_LT(gap, 0.5f + step * 1.5f) << "the first frame after the interval " << i;
    }
  }
}

TEST_F(HovercraftWeaponsTest, AShotCarriesTheWeaponRowAndLeavesAlongTheMuzzle) {
  shots.preset->minImpulse = 8;
  shots.preset->maxImpulse = 12;
  InitHovercraft({0, 0.35f, 0, true, 3, 1.6f});  // an interval of 0 fires every frame
  AddTarget<Obstacle>(scene(), "target", Ahead(4.5f, 5));
  Run(0.02);
  ASSERT_EQ(Shots(*rig.barrel0), 1u) << "the muzzle flash stays on the muzzle";
  EXPECT_EQ(Shots(*rig.barrel1), 0u) << "the second barrel waits out one interval";
  EXPECT_EQ(rig.shell->childCount(), 1u) << "a casing at the ejection port";
  const std::vector<ExplodingProjectile*> fired = scene().FindObjectsOfType<ExplodingProjectile>();
  ASSERT_EQ(fired.size(), 1u);
  ExplodingProjectile& shot = *fired[0];
  EXPECT_FLOAT_EQ(shot.damage, 0.35f);
  EXPECT_FLOAT_EQ(shot.radius, 1.6f);
  EXPECT_EQ(shot.node().parent(), nullptr) << "flies freely";
  Frame();  // the launch impulse has acted by the next step at the latest
  const Vector3 velocity = shot.object().GetComponent<fw::PhysicsBody>()->velocity();
  EXPECT_GE(velocity.Magnitude(), 8 - 1e-3f);
  EXPECT_LE(velocity.Magnitude(), 12 + 1e-3f);
  EXPECT_NEAR(Vector3::Angle(velocity, rig.barrel0->forward()), 0, 0.5f);

  Run(2);
  EXPECT_GT(Shots(*rig.barrel1), 10u);
  for (ExplodingProjectile* p : scene().FindObjectsOfType<ExplodingProjectile>()) {
    if (p->timer == 0) continue;  // fired this frame: its launch acts at the next step
    const float speed = p->object().GetComponent<fw::PhysicsBody>()->velocity().Magnitude();
    EXPECT_GE(speed, 8 - 1e-3f);
    EXPECT_LE(speed, 12 + 1e-3f);
  }
}

TEST_F(HovercraftWeaponsTest, TheScanStopsForGoodWhenTheHovercraftIsSwitchedOff) {
  InitHovercraft();
  AddTarget<Obstacle>(scene(), "target", Ahead(4, 0));
  Run(1);
  ASSERT_GT(Shots(*rig.barrel0), 0u);
  hovercraft().DisableHovercraft();
  EXPECT_FALSE(hovercraft().scanCor);
  const size_t shotsBefore = Shots(*rig.barrel0) + Shots(*rig.barrel1);
  const Quaternion aim = rig.gun->rotation();
  Run(2);
  EXPECT_EQ(Shots(*rig.barrel0) + Shots(*rig.barrel1), shotsBefore);
  EXPECT_EQ(rig.gun->rotation(), aim);
}

}  // namespace
}  // namespace game::test
