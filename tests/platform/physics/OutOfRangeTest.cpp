// Numbers that float precision cannot carry: a collider parked very far away or at a position
// that is not a number leaves every other query and body alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/log/LogCapture.h"
#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr float kInf = std::numeric_limits<float>::infinity();
// NaN is unequal to everything, itself included, so the checks below go through std::isfinite and
// not through a comparison.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One infinite or NaN axis is enough to make the whole vector fail.
bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Counts lines, not occurrences: a line holding the name twice adds one. The match is a plain
// substring, so an object's name must not turn up in unrelated log text.
size_t LinesNaming(const LogCapture& log, const std::string& name) {
  size_t n = 0;
  for (const std::string& line : log.lines()) n += line.find(name) != std::string::npos ? 1 : 0;
  return n;
}

struct FarCase {
  const char* name;
  Vector3 position;
  // When set, the far collider also gets a body with gravity off, so the bad position enters the
  // step through a body and not just through a static shape.
  bool onBody;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const FarCase& c, std::ostream* os) {
  *os << c.name;
}

class FarCollider : public ::testing::TestWithParam<FarCase> {};

// The near box has edge 1 and its centre at z = 10, so the ray meets its face at 9.5. Its top lies
// at y = 0.5 and the crate's half height is 0.25, which gives the resting height of 0.75.
TEST_P(FarCollider, LeavesEndlessRaysAndOtherBodiesAlone) {
  TestEngine engine;
  LogCapture log;
  BoxCollider& near = AddBox(engine.scene(), "near", {0, 0, 10});
  SceneObject& crate = AddBox(engine.scene(), "crate", {0, 2, 10}, {0.5f, 0.5f, 0.5f}).object();
  AddBody(crate);
  BoxCollider& far = AddBox(engine.scene(), "far", GetParam().position);
  if (GetParam().onBody) AddBody(far.object(), false);
  engine.Step(60);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit));
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Contains and not ElementsAre, because a far collider straight ahead on the z axis may rightly
  // be hit as well.
  EXPECT_THAT(Physics::RaycastAll({0, 0, 0}, Vector3::Forward()),
              Contains(::testing::Field(&RaycastHit::collider, &near)));
  // The sphere lies wholly inside the near box, so a second entry here would be a false overlap.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 10}, 0.2f), ElementsAre(&near));
  EXPECT_NEAR(crate.node().position().y, 0.75f, 0.02f) << "the crate landed on the near box";
}

// The places run from large but workable to meaningless: 1e17 squared is 1e34 and still fits a
// float, while 1e20 squared is 1e40 and passes the float limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Places, FarCollider,
                         ::testing::Values(FarCase{"FarButInRange", {0, 0, 1e17f}, false},
                                           FarCase{"FarAhead", {0, 0, 1e20f}, false},
                                           FarCase{"FarAside", {1e20f, -1e20f, 1e19f}, false},
                                           FarCase{"Infinite", {kInf, 0, 0}, false},
                                           FarCase{"NotANumber", {0, kNaN, 0}, false},
                                           FarCase{"FarBody", {0, 0, 1e20f}, true},
                                           FarCase{"NotANumberBody", {kNaN, 0, 0}, true}),
                         [](const ::testing::TestParamInfo<FarCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in this name,
                           // and it must be unique within the suite.
                           return std::string(info.param.name);
                         });

TEST(FarCollider, ComesBackWhenMovedToANumber) {
  TestEngine engine;
  LogCapture log;
  BoxCollider& wall = AddBox(engine.scene(), "wall", {kNaN, 0, 0});
  engine.Step(1);
  EXPECT_EQ(LinesNaming(log, "wall"), 1u) << "the collider is reported";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward()));
  // No step runs between this move and the next ray, so the query itself has to pick up the new
  // position.
  wall.node().SetPosition({0, 0, 5});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward()));
}

// Ways a body ends up somewhere that is not a number.
struct BreakCase {
  const char* name;
  std::function<void(PhysicsBody&)> wreck;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BreakCase.
void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenBody : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BrokenBody, IsReportedOnceAndLeavesTheStepUntilPlacedAgain) {
  TestEngine engine;
  AddFloor(engine.scene());
  SceneObject& crate = AddBox(engine.scene(), "crate", {0, 0.5f, 0}).object();
  AddBody(crate);
  // The broken box rests on the crate, so a poisoned solver would reach the crate at once.
  SceneObject& broken = AddBox(engine.scene(), "broken", {0, 1.5f, 0}).object();
  PhysicsBody& body = AddBody(broken);
  engine.Step(10);

  // Created after the settling steps, so only lines logged from the damage onward are counted.
  LogCapture log;
  GetParam().wreck(body);
  engine.Step(30);
  EXPECT_EQ(LinesNaming(log, "broken"), 1u) << "reported once, not every step";
  EXPECT_TRUE(Finite(crate.node().position()));
  EXPECT_NEAR(crate.node().position().y, 0.5f, 0.02f) << "the crate rests on as before";
  RaycastHit hit;
  // The ray goes down at z = 0.3, inside the crate's half width of 0.5. An infinite distance limit
  // enters the query, yet the hit point has to come out finite.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0.3f}, Vector3::Down(), &hit, mathf::kInfinity));
  EXPECT_TRUE(Finite(hit.point));

  // Placed somewhere real by code, it takes part again and falls onto the floor.
  broken.node().SetPositionAndRotation({3, 2, 0}, Quaternion::Identity());
  // x = 3 is clear of the crate, so the box drops to the floor and rests at half its height.
  engine.Step(60);
  EXPECT_NEAR(broken.node().position().y, 0.5f, 0.02f);
  // The test sets only the pose again, so a velocity ruined by the case must have become finite
  // without its help.
  EXPECT_TRUE(Finite(body.velocity()));
  EXPECT_EQ(LinesNaming(log, "broken"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BrokenBody,
    ::testing::Values(BreakCase{"PlacedAtNotANumber",
                                [](PhysicsBody& b) {
                                  b.node().SetPosition({kNaN, 1.5f, 0});
                                }},
                      BreakCase{"PlacedAtInfinity",
                                [](PhysicsBody& b) {
                                  b.node().SetPosition({0, kInf, 0});
                                }},
                      BreakCase{"EndlessSpeed",
                                [](PhysicsBody& b) {
                                  b.SetVelocity({0, kInf, 0});
                                }},
                      BreakCase{"SpeedNotANumber",
                                [](PhysicsBody& b) {
                                  b.AddForce({kNaN, 0, 0}, ForceMode::kVelocityChange);
                                }},
                      BreakCase{"PushedBeyondFloats",
                                [](PhysicsBody& b) {
                                  // Each push is finite, but their sum of 6e38 overflows to
                                  // infinity, so looking at each argument alone would not catch
                                  // this case.
                                  b.AddForce({0, 3e38f, 0}, ForceMode::kVelocityChange);
                                  b.AddForce({0, 3e38f, 0}, ForceMode::kVelocityChange);
                                }}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
