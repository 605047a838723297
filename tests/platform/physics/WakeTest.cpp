// A body asleep on something wakes when that thing goes away, is switched off or moves, rather
// than resting on in the air.

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

// A crate asleep on a floor, above a lower floor that catches it.
struct WakeFixture {
  WakeFixture() {
    floor = &AddFloor(engine.scene());
    AddBox(engine.scene(), "low floor", {0, -5.5f, 0}, {40, 1, 40});
    crate = &AddBox(engine.scene(), "crate", {0, 0.5f, 0}).object();
    body = &AddBody(*crate);
  }
  TestEngine engine;
  BoxCollider* floor;
  SceneObject* crate;
  PhysicsBody* body;
};

struct WakeCase {
  const char* name;
  std::function<void(WakeFixture&)> takeAway;
  float restingY;  // where the crate ends up
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const WakeCase& c, std::ostream* os) {
  *os << c.name;
}

class Wake : public ::testing::TestWithParam<WakeCase> {};

TEST_P(Wake, ABodyAsleepOnAColliderFallsWhenItGoes) {
  WakeFixture f;
  f.engine.Step(200);
  ASSERT_TRUE(f.body->IsSleeping()) << "the crate must be asleep for this to tell anything";
  GetParam().takeAway(f);
  f.engine.Step(100);
  EXPECT_FALSE(f.body->IsSleeping() && f.crate->node().position().y > 0.4f);
  EXPECT_NEAR(f.crate->node().position().y, GetParam().restingY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Wake,
    ::testing::Values(
        WakeCase{"Destroyed",
                 [](WakeFixture& f) { f.engine.scene().DestroyImmediate(f.floor->object()); },
                 -4.5f},
        WakeCase{"Deactivated", [](WakeFixture& f) { f.floor->object().SetActive(false); }, -4.5f},
        WakeCase{"ColliderDisabled", [](WakeFixture& f) { f.floor->SetEnabled(false); }, -4.5f},
        WakeCase{"MovedDown",
                 [](WakeFixture& f) {
                   f.floor->node().SetPosition({0, -2.5f, 0});
                 },
                 -1.5f},
        WakeCase{"TurnedOver",
                 [](WakeFixture& f) {
                   // Tilted steeply, the floor lets the crate slide off.
                   f.floor->node().SetRotation(Quaternion::Euler(0, 0, 60));
                 },
                 -4.5f}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

TEST(Wake, ABodyAsleepOnAnotherBodyFallsWhenThatOneGoes) {
  TestEngine engine;
  AddFloor(engine.scene());
  SceneObject& base = AddBox(engine.scene(), "base", {0, 1, 0}, {2, 2, 2}).object();
  AddBody(base);
  SceneObject& top = AddBox(engine.scene(), "top", {0, 2.5f, 0}).object();
  PhysicsBody& topBody = AddBody(top);
  engine.Step(200);
  ASSERT_TRUE(topBody.IsSleeping());
  engine.scene().DestroyImmediate(base);
  engine.Step(100);
  EXPECT_NEAR(top.node().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace fw::test
