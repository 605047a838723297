// Impulses and velocity changes given in a physics callback act at the next world step, on top
// of a velocity that the same callback (or the next FixedUpdate) sets: a craft that sets its
// cruise velocity every step can still be knocked back or pulled down.

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

/// Runs a function in FixedUpdate.
class StepHook : public Component {
 public:
  FW_COMPONENT(StepHook)
  std::function<void()> onStep;

 protected:
  void FixedUpdate() override {
    if (onStep) onStep();
  }
};

struct QueuedPushCase {
  const char* name;
  ForceMode mode;
  Vector3 push;
  float expectedY;  // the velocity after one step: the cruise velocity's 0 plus the push
};

class QueuedPush : public ::testing::TestWithParam<QueuedPushCase> {};

TEST_P(QueuedPush, APushBeforeSettingTheVelocityStillActs) {
  TestEngine engine;
  SceneObject& craft = AddSphere(engine.scene(), "craft", {0, 0, 0}).object();
  PhysicsBody& body = AddBody(craft, false, 2.0f);
  StepHook& hook = craft.AddComponent<StepHook>();
  int steps = 0;
  hook.onStep = [&] {
    if (steps++ == 0) body.AddForce(GetParam().push, GetParam().mode);
    body.SetVelocity({0, 0, 3});
  };
  engine.Step(1);
  EXPECT_NEAR(body.velocity().y, GetParam().expectedY, 1e-4f);
  EXPECT_NEAR(body.velocity().z, 3.0f, 1e-4f);
  engine.Step(1);
  EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f) << "a push acts in one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QueuedPush,
    ::testing::Values(QueuedPushCase{"Impulse", ForceMode::kImpulse, {0, -4, 0}, -2},
                      QueuedPushCase{
                          "VelocityChange", ForceMode::kVelocityChange, {0, -1000, 0}, -1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QueuedPushes, ABounceGivenOnContactSurvivesTheNextCruiseVelocity) {
  TestEngine engine;
  AddBox(engine.scene(), "wall", {3, 0, 0}, {1, 4, 4});
  SceneObject& craft = AddBox(engine.scene(), "craft", {0, 0, 0}).object();
  PhysicsBody& body = AddBody(craft, false);
  ContactRecorder& recorder = craft.AddComponent<ContactRecorder>();
  recorder.onCollisionEnter = [&body](ContactRecorder&, const Collision& collision) {
    body.AddForce(-10.0f * collision.GetContact(0).normal, ForceMode::kImpulse);
  };
  // The craft cruises into the wall, setting its velocity every step as the hovercraft does.
  craft.AddComponent<StepHook>().onStep = [&body] { body.SetVelocity({4, 0, 0}); };
  for (int i = 0; i < 50 && recorder.Count("hit wall") == 0; ++i) engine.Step(1);
  ASSERT_EQ(recorder.Count("hit wall"), 1u);
  engine.Step(1);
  EXPECT_LT(body.velocity().x, -5.0f) << "the bounce acts on top of the cruise velocity";
}

TEST(QueuedPushes, TurningPushesQueueToo) {
  TestEngine engine;
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 0, 0}).object();
  PhysicsBody& body = AddBody(ball, false, 2.0f);
  body.AddTorque({0, 3, 0}, ForceMode::kVelocityChange);
  EXPECT_NEAR(body.angularVelocity().y, 0.0f, 1e-6f) << "nothing acts before the step";
  engine.Step(1);
  EXPECT_NEAR(body.angularVelocity().y, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace fw::test
