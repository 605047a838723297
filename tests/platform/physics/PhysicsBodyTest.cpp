/*
 * Checks how a body moves under gravity, pushes, frozen axes and kinematic targets, and how
 * placements pass between body and node. Each test builds its own small world, changes a body,
 * advances by whole fixed steps and compares the result with a hand-computed value or a bound.
 * Requests such as forces and moves show their effect only after a step, so the order is request,
 * step, check. After a step the body's pose is found in its node; a pose set on the node in
 * between is taken over by the body at the next step. AddBody removes drag, which is what lets
 * free motion be predicted as speed times steps times 0.02 s.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

// Has to equal the engine's fixed step, since expected speeds and distances are worked out from
// it.
constexpr float kStep = 0.02f;

// The tolerance applies to each axis separately, not to the distance between the points, and a
// failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of " << actual;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of " << actual;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z of " << actual;
}

TEST(PhysicsBody, GravityOffKeepsTheVelocityThatWasSet) {
  TestEngine engine;
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 10, 0}).object();
  PhysicsBody& body = AddBody(ball, false);
  body.SetVelocity({3, 0, -2});
  engine.Step(100);
  // Nothing acts on the ball, so the speed is held to a tight tolerance. The position below gets a
  // looser one because rounding adds up over 100 steps: 3 * 2 s = 6 and -2 * 2 s = -4.
  ExpectNear(body.velocity(), {3, 0, -2}, 1e-5f);
  // Two seconds later the node is where the velocity took it.
  ExpectNear(ball.node().position(), {6, 10, -4}, 1e-3f);
}

TEST(PhysicsBody, GravityPullsByTheProjectSetting) {
  ProjectSettings settings = ProjectSettings::Defaults();
  settings.gravity = {0, -20, 0};
  // The settings are handed over at construction, so gravity has to be changed before this line.
  TestEngine engine({}, settings);
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 10, 0}).object();
  PhysicsBody& body = AddBody(ball);
  engine.Step(10);
  ExpectNear(body.velocity(), {0, -20 * 10 * kStep, 0}, 1e-4f);
  // Switched off, the body keeps the speed it has.
  body.SetUseGravity(false);
  // The speed reached so far is 20 * 10 * 0.02 = 4 downward. Ten more steps with gravity still on
  // would bring it to 8.
  engine.Step(10);
  ExpectNear(body.velocity(), {0, -4, 0}, 1e-4f);
}

// One step of 0.02 s on a ball of mass 2 and radius 0.5 (inertia 0.4 m r^2 = 0.2).
struct PushCase {
  const char* name;
  // Called once, before the first step; the two vectors below are the speeds expected after that
  // step.
  std::function<void(PhysicsBody&)> push;
  Vector3 velocity;
  Vector3 angularVelocity;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsBodyPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(PhysicsBodyPush, ChangesVelocityByTheModesDefinitionOverOneStep) {
  TestEngine engine;
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 0, 0}, 0.5f).object();
  PhysicsBody& body = AddBody(ball, false, 2.0f);
  // The torque cases divide by this inertia, so it is checked first: 0.4 * 2 * 0.25 = 0.2. If it
  // were off, their failures would point at the wrong cause.
  ExpectNear(body.inertiaTensor(), {0.2f, 0.2f, 0.2f}, 1e-5f);
  GetParam().push(body);
  engine.Step(1);
  ExpectNear(body.velocity(), GetParam().velocity, 1e-5f);
  ExpectNear(body.angularVelocity(), GetParam().angularVelocity, 1e-4f);
  // A continuous push lasts one step only.
  engine.Step(1);
  // A force kept for a second step would show here: the Force case would read 0.2 instead of 0.1.
  ExpectNear(body.velocity(), GetParam().velocity, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsBodyPush,
    ::testing::Values(
        // dv = F dt / m
        PushCase{"Force",
                 [](PhysicsBody& b) {
                   // 10 * 0.02 / 2 = 0.1.
                   b.AddForce({10, 0, 0});
                 },
                 {0.1f, 0, 0},
                 {}},
        // dv = a dt
        PushCase{"Acceleration",
                 [](PhysicsBody& b) {
                   // 10 * 0.02 = 0.2; the mass of 2 plays no part in this mode.
                   b.AddForce({0, 10, 0}, ForceMode::kAcceleration);
                 },
                 {0, 0.2f, 0},
                 {}},
        // dv = J / m
        PushCase{"Impulse",
                 [](PhysicsBody& b) {
                   // 3 / 2 = 1.5, with no step length in it, because an impulse acts at once.
                   b.AddForce({0, 0, 3}, ForceMode::kImpulse);
                 },
                 {0, 0, 1.5f},
                 {}},
        // dv
        PushCase{"VelocityChange",
                 [](PhysicsBody& b) {
                   b.AddForce({-4, 0, 0}, ForceMode::kVelocityChange);
                 },
                 {-4, 0, 0},
                 {}},
        // dw = T dt / I
        PushCase{"TorqueForce",
                 [](PhysicsBody& b) {
                   // 5 * 0.02 / 0.2 = 0.5.
                   b.AddTorque({0, 5, 0});
                 },
                 {},
                 {0, 0.5f, 0}},
        PushCase{"TorqueAcceleration",
                 [](PhysicsBody& b) {
                   b.AddTorque({10, 0, 0}, ForceMode::kAcceleration);
                 },
                 {},
                 {0.2f, 0, 0}},
        PushCase{"TorqueImpulse",
                 [](PhysicsBody& b) {
                   // 0.5 / 0.2 = 2.5.
                   b.AddTorque({0, 0, 0.5f}, ForceMode::kImpulse);
                 },
                 {},
                 {0, 0, 2.5f}},
        PushCase{"TorqueVelocityChange",
                 [](PhysicsBody& b) {
                   b.AddTorque({0, 3, 0}, ForceMode::kVelocityChange);
                 },
                 {},
                 {0, 3, 0}},
        // A push at a point off the centre also turns the ball: J x r / I.
        PushCase{"ImpulseAtPosition",
                 [](PhysicsBody& b) {
                   // The push acts 0.5 above the centre along z, which gives a turning impulse of
                   // 0.5 * 2 = 1 about x and a spin of 1 / 0.2 = 5. The linear part is the same as
                   // for a push at the centre: 2 / 2 = 1.
                   b.AddForceAtPosition({0, 0, 2}, {0, 0.5f, 0}, ForceMode::kImpulse);
                 },
                 {0, 0, 1},
                 {5, 0, 0}}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST(PhysicsBody, SpinIsCappedAtItsMaximum) {
  TestEngine engine;
  PhysicsBody& body = AddBody(AddSphere(engine.scene(), "ball", {0, 0, 0}).object(), false);
  body.AddTorque({0, 900, 0}, ForceMode::kVelocityChange);
  engine.Step(1);
  // Compared with the body's own field and not a fixed number, so the test holds for any limit
  // below the requested 900.
  EXPECT_NEAR(body.angularVelocity().Magnitude(), body.maxAngularVelocity, 1e-4f);
}

TEST(PhysicsBody, ConstraintsFreezeTheChosenAxesAndClearingFreesThem) {
  TestEngine engine;
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 10, 0}).object();
  PhysicsBody& body = AddBody(ball);
  body.SetConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
  // One push covers a free and a frozen axis: x must take its share while y drops it.
  body.AddForce({1, 1, 0}, ForceMode::kVelocityChange);
  body.AddTorque({0, 2, 0}, ForceMode::kVelocityChange);
  engine.Step(25);
  EXPECT_FLOAT_EQ(ball.node().position().y, 10.0f) << "gravity and the push leave y alone";
  // 25 steps are 0.5 s, so a speed of 1 covers 0.5.
  EXPECT_NEAR(ball.node().position().x, 0.5f, 1e-4f) << "x moves freely";
  ExpectNear(body.velocity(), {1, 0, 0}, 1e-5f);
  ExpectNear(body.angularVelocity(), {}, 1e-6f);

  body.SetConstraints(Constraints::None);
  body.AddTorque({0, 2, 0}, ForceMode::kVelocityChange);
  engine.Step(25);
  EXPECT_LT(ball.node().position().y, 9.5f) << "the body falls again";
  // Exactly the second torque's 2: had the one given while rotation was frozen been stored, the
  // spin would now be 4.
  ExpectNear(body.angularVelocity(), {0, 2, 0}, 1e-4f);
}

TEST(PhysicsBody, WritesItsPlacementIntoTheNodeAndChildrenFollow) {
  TestEngine engine;
  SceneObject& ship = AddBox(engine.scene(), "ship", {0, 0, 0}).object();
  SceneObject& mast = engine.scene().CreateObject("mast", &ship.node());
  mast.node().SetLocalPosition({0, 2, 0});
  PhysicsBody& body = AddBody(ship, false);
  body.SetVelocity({0, 0, 5});
  // The spin is about y and the mast stands on that axis, so its offset from the ship stays (0, 2,
  // 0) however far the ship has turned.
  body.SetAngularVelocity({0, 1, 0});
  engine.Step(50);
  ExpectNear(ship.node().position(), body.position(), 1e-5f);
  EXPECT_EQ(ship.node().rotation(), body.rotation());
  ExpectNear(ship.node().position(), {0, 0, 5}, 1e-3f);
  ExpectNear(mast.node().position(), ship.node().position() + Vector3{0, 2, 0}, 1e-4f);
}

TEST(PhysicsBody, ABodyUnderAnotherBodyKeepsItsOwnMotion) {
  TestEngine engine;
  // The child is created first, so only the write-back order can keep it in place.
  SceneObject& root = engine.scene().CreateObject("root");
  SceneObject& limb = AddBox(engine.scene(), "limb", {0, 2, 0}).object();
  limb.node().SetParent(&root.node());
  AddBody(limb, false);
  root.AddComponent<BoxCollider>();
  PhysicsBody& rootBody = AddBody(root, false);
  rootBody.SetVelocity({5, 0, 0});
  // The root travels 5 * 20 * 0.02 = 2. If the limb's pose were written before its parent's, the
  // parent's move would then drag the limb along to x = 2.
  engine.Step(20);
  ExpectNear(root.node().position(), {2, 0, 0}, 1e-3f);
  ExpectNear(limb.node().position(), {0, 2, 0}, 1e-3f);  // the limb's own body stood still
}

TEST(PhysicsBody, MovingTheNodeMovesTheBody) {
  TestEngine engine;
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 0, 0}).object();
  PhysicsBody& body = AddBody(ball, false);
  body.SetVelocity({1, 0, 0});
  // This step gives the body a pose of its own at x = 0.02, which the node's new position then has
  // to override.
  engine.Step(1);
  ball.node().SetPosition({10, 3, 0});
  ball.node().SetRotation(Quaternion::Euler(0, 90, 0));
  engine.Step(1);
  // Placed there, and moving on at its own speed from there.
  ExpectNear(body.position(), {10 + kStep, 3, 0}, 1e-4f);
  EXPECT_EQ(body.rotation(), Quaternion::Euler(0, 90, 0));
  // The jump of about ten units within one step must not be turned into speed.
  ExpectNear(body.velocity(), {1, 0, 0}, 1e-5f);
}

TEST(PhysicsBody, MovePositionCarriesAKinematicBodyAndPlacesADynamicOne) {
  TestEngine engine;
  SceneObject& pusher = AddBox(engine.scene(), "pusher", {0, 0.5f, 0}).object();
  PhysicsBody& kinematic = AddBody(pusher);
  // Gravity was left on by AddBody, yet the pusher must end at y = 0.5, since a kinematic body
  // goes only where it is told.
  kinematic.SetKinematic(true);
  SceneObject& crate =
      AddBox(engine.scene(), "crate", {1.2f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}).object();
  AddBody(crate, false);
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 5, 0}).object();
  PhysicsBody& dynamic = AddBody(ball, false);

  for (int i = 1; i <= 25; ++i) {
    // Each target is worked out from i and not added up, so the last one is 0.04 * 25 = 1 without
    // gathered rounding.
    kinematic.MovePosition({0.04f * static_cast<float>(i), 0.5f, 0});
    engine.Step(1);
  }
  ExpectNear(pusher.node().position(), {1, 0.5f, 0}, 1e-5f);
  // The pusher's front face ends at 1 + 0.5 = 1.5 and the crate's half width is 0.25, so its
  // centre should be at 1.75 or beyond. The bound of 1.7 leaves a little room for overlap at the
  // contact.
  EXPECT_GT(crate.node().position().x, 1.7f) << "the kinematic body pushed the crate along";

  dynamic.MovePosition({-3, 5, 0});
  dynamic.MoveRotation(Quaternion::Euler(0, 0, 45));
  engine.Step(1);
  ExpectNear(ball.node().position(), {-3, 5, 0}, 1e-5f);
  EXPECT_EQ(ball.node().rotation(), Quaternion::Euler(0, 0, 45));
}

TEST(PhysicsBody, AddedAtRunTimeTakesOverTheCollidersOfItsObjectAndChildren) {
  TestEngine engine;
  AddFloor(engine.scene());
  BoxCollider& hull = AddBox(engine.scene(), "wreck", {0, 3, 0});
  SceneObject& wreck = hull.object();
  SceneObject& turret = engine.scene().CreateObject("turret", &wreck.node());
  turret.node().SetLocalPosition({0, 1, 0});
  SphereCollider& dome = turret.AddComponent<SphereCollider>();
  engine.Step(5);
  EXPECT_EQ(hull.attachedBody(), nullptr);
  EXPECT_FLOAT_EQ(wreck.node().position().y, 3.0f) << "static colliders stay put";

  // Added directly and not through AddBody, so the body keeps its default drag and gravity. That
  // is fine here, as only the resting place is checked.
  PhysicsBody& body = wreck.AddComponent<PhysicsBody>();
  // No step has run since the body was added, so the colliders must be attached as part of adding
  // it.
  EXPECT_EQ(hull.attachedBody(), &body);
  EXPECT_EQ(dome.attachedBody(), &body);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), &hit));
  // The dome's centre is at y = 4, above the hull's top at 3.5, so a ray from above meets the
  // child first. The hit still names the body on the parent.
  EXPECT_EQ(hit.collider, &dome);
  EXPECT_EQ(hit.body, &body);

  engine.Step(150);
  // The compound fell and rests on the floor on its box; the child came along.
  EXPECT_NEAR(wreck.node().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(turret.node().position().y, 1.5f, 0.02f);
}

TEST(PhysicsBody, RemovingABodyLeavesItsCollidersStatic) {
  TestEngine engine;
  SceneObject& crate = AddBox(engine.scene(), "crate", {0, 3, 0}).object();
  PhysicsBody& body = AddBody(crate);
  engine.Step(10);
  // Read before the body is destroyed; the exact comparison later shows that not even one more
  // step of falling took place.
  const float y = crate.node().position().y;
  EXPECT_LT(y, 3.0f);
  engine.scene().DestroyImmediate(body);
  engine.Step(10);
  EXPECT_FLOAT_EQ(crate.node().position().y, y);
  // The assert guards the index on the next line, and shows that the collider outlived its body.
  ASSERT_EQ(engine->physics().DebugShapes().size(), 1u);
  EXPECT_EQ(engine->physics().DebugShapes()[0].motion, DebugShape::Motion::kStatic);
}

}  // namespace
}  // namespace fw::test
